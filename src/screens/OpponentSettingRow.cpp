#include "screens/OpponentSettingRow.h"

#include "configuration/Settings.h"
#include "localization/LocalizedStrings.h"
#include "presentation/WrappedLabel.h"

namespace Brimvale {

namespace {

using Quellory::Configuration::OpponentLevel;

std::string LevelName(OpponentLevel level) {
  switch (level) {
    case OpponentLevel::Steady: return LocalizedStrings::OPPONENTS_STEADY();
    case OpponentLevel::Sharp: return LocalizedStrings::OPPONENTS_SHARP();
    case OpponentLevel::Classic: break;
  }
  return LocalizedStrings::OPPONENTS_CLASSIC();
}

OpponentLevel NextLevel(OpponentLevel level) {
  switch (level) {
    case OpponentLevel::Classic: return OpponentLevel::Steady;
    case OpponentLevel::Steady: return OpponentLevel::Sharp;
    case OpponentLevel::Sharp: break;
  }
  return OpponentLevel::Classic;
}

Quellory::Configuration::IOpponentSettings& Opponents() {
  return Quellory::Configuration::Settings::GetIOpponentSettings();
}

}  // namespace

void OpponentSettingRow::LocalizeScene() {
  label->text = LocalizedStrings::OPPONENTS();
  levelText->text = LevelName(Opponents().CurrentOpponentLevel());
}

std::vector<std::string> OpponentSettingRow::LevelNames() {
  return {LevelName(OpponentLevel::Classic), LevelName(OpponentLevel::Steady), LevelName(OpponentLevel::Sharp)};
}

void OpponentSettingRow::OnNextLevelClicked() {
  Opponents().SetCurrentOpponentLevel(NextLevel(Opponents().CurrentOpponentLevel()));
  levelText->text = LevelName(Opponents().CurrentOpponentLevel());
}

}  // namespace Brimvale
