#include "platform/web/WebPreferences.h"

#include <memory>
#include <utility>

#include "platform/web/BrowserServices.h"

namespace Engine {

std::optional<std::string> LocalStorage::Get(const std::string& name) const {
  return Browser::ReadText(
      [&name](char* buffer, int capacity) { return brimvale_storage_get(name.c_str(), buffer, capacity); });
}

bool LocalStorage::Set(const std::string& name, const std::string& text) {
  return brimvale_storage_set(name.c_str(), text.c_str()) != 0;
}

void LocalStorage::Remove(const std::string& name) { brimvale_storage_remove(name.c_str()); }

WebPreferences::WebPreferences(std::vector<std::vector<std::string>> expendable)
    : ItemPreferences(std::make_unique<LocalStorage>(), std::move(expendable),
                      [](const std::string& line) { brimvale_warn(line.c_str()); }) {}

}  // namespace Engine
