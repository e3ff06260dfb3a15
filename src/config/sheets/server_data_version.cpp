/*
 * Keeps the table version in force and lets a new one replace it after a check. The constructor
 * starts from the built-in version, and both a loaded table and a restored cache go through the
 * unforced SetData, so neither can take the version backwards.
 */
#include "config/sheets/server_data_version.h"

#include "core/logger.h"
#include "platform/device/device.h"
#include "platform/runtime/format.h"

namespace Tidewater {

ServerDataVersion::ServerDataVersion(GoogleSheetType sheetType, float sheetVersionAtBuildMoment)
    : DataAssetBaseData({"ServerDataVersion", sheetType}),
      _inForce{Device::AppVersion(), sheetVersionAtBuildMoment},
      _sheetVersionAtBuildMoment(sheetVersionAtBuildMoment) {}

bool ServerDataVersion::CheckLoadFromServerValidation(const SheetVersionPair& version) const {
    // Both comparisons are strict. With 1.5 built in and 1.8 in force, 1.8 is refused and 1.9
    // passes.
    return version.AppVersion == Device::AppVersion() && version.SheetVersion > _sheetVersionAtBuildMoment &&
           version.SheetVersion > _inForce.SheetVersion;
}

void ServerDataVersion::SetData(const SheetVersionPair& version, bool isForce) {
    // A forced call leaves the result of the last check as it was.
    if (!isForce) {
        ConsoleOutDebugLogUtil log("PreferencesName");
        _isLoadFromServerValid = CheckLoadFromServerValidation(version);
        if (!_isLoadFromServerValid)
            return log.LogWarning("Not valid server data for this app version!\n" + ToString());
        log.Log("Valid server data.\n" + ToString());
    }
    _inForce = version;
}

void ServerDataVersion::OnLoadComplete(const SheetTable& table) {
    const SheetRow first(table, 0);
    SetData({first.Text("App version"), first.Get<float>("Sheet version")});
}

std::string ServerDataVersion::ToString() const {
    return Format("AppVersion: {0}\nSheetVersion: {1}\nSheetVersionAtBuildMoment: {2}", _inForce.AppVersion,
                  _inForce.SheetVersion, _sheetVersionAtBuildMoment);
}

Json ServerDataVersion::WriteDataCache() const {
    return ToJson(_inForce);
}

// A cache written under another app version fails the check, and the version already in force
// stays.
void ServerDataVersion::LoadDataCache(const Json& cache) {
    SetData(FromJson<SheetVersionPair>(cache));
}

}  // namespace Tidewater
