/*
 * Asks the city language setting on each call whether to return the stored name or the word found
 * under nameKey.
 */
#include "sim/city/Country.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"

namespace airline {

std::string Country::nameLang() const {
    return PlayerSave::GetInt(setting::kCityLanguage) != 0 ? name : LocalizationManager::GetWord(nameKey);
}

}  // namespace airline
