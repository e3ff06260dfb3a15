// The game's side of cloud storage. Like the database's, it never throws at its callers: before the back end is
// ready, and after a cancelled or failed call, it answers false or none. It does not ask whether the device is online
// first; the storage says so itself.
#pragma once

#include <optional>

#include "platform/hosted/cloud_storage.h"
#include "services/cloud/fire_base_manager.h"

namespace Tidewater {

class FirebaseStorageManager final : public Object {
public:
    // Starts itself when the back end is ready.
    FirebaseStorageManager(IFireBaseManager& fireBase, ICloudStorage& storage);

    bool IsInitialize() const { return _isInitialize; }
    void CallOnInit(Callback action);

    void UploadFile(const std::string& path, Bytes bytes, Fn<void(bool)> callback = {});
    // A file larger than `maxAllowedSize` bytes fails.
    void DownloadFile(const std::string& path, Fn<void(const std::optional<Bytes>&)> callback, int64_t maxAllowedSize);
    void GetDownloadURL(const std::string& path, Fn<void(const std::optional<std::string>&)> callback);
    void DeleteFile(const std::string& path, Fn<void(bool)> callback = {});

private:
    void Init();
    // Logs a cancelled or failed call as "<operation> was canceled." or "<operation> encountered an error: ...".
    // Says how a call that did not succeed ended; true when it did not.
    bool LogFailure(std::string_view canceled, std::string_view failed, const CloudOutcome& outcome) const;

    ICloudStorage& _storage;
    ICloudStorage* _root = nullptr;
    bool _isInitialize = false;
    std::vector<Callback> _onInitActions;
    ConsoleOutDebugLogUtil DebugLogUtil{"FirebaseStorageManager"};
};

}  // namespace Tidewater
