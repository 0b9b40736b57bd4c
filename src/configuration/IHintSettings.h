#pragma once

namespace Quellory::Configuration {

// The hints the table gives a new player once, remembered so that they never come back.
class IHintSettings {
 public:
  virtual ~IHintSettings() = default;

  virtual bool IsPeekHintShown() const = 0;
  virtual void SetIsPeekHintShown(bool shown) = 0;
};

}  // namespace Quellory::Configuration
