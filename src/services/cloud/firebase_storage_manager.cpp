/*
 * Passes uploads, downloads, address requests and deletions to the cloud storage and turns each
 * outcome into a plain answer for the caller. Until Init has run, the root pointer is null, and
 * each call answers at once with its failure value, before it returns. Afterwards the answer comes
 * from the storage's callback, where LogFailure sorts out the calls that did not complete.
 */
#include "services/cloud/firebase_storage_manager.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Tidewater {

FirebaseStorageManager::FirebaseStorageManager(IFireBaseManager& fireBase, ICloudStorage& storage) : _storage(storage) {
    fireBase.CallOnInit(Bind(&FirebaseStorageManager::Init));
}

void FirebaseStorageManager::Init() {
    // The pointer and the flag are set before the queue runs, so a queued action can already use
    // the storage, and a CallOnInit made from inside it runs at once.
    _root = &_storage;
    _isInitialize = true;
    // The list is taken out of the member first, which leaves the member empty and the loop on a
    // list that nothing else can change.
    for (const Callback& action : std::exchange(_onInitActions, {})) Guard(action);
}

void FirebaseStorageManager::CallOnInit(Callback action) {
    // Once started, the action runs inside this call; before that it is kept for Init.
    if (_isInitialize) return action();
    _onInitActions.push_back(std::move(action));
}

// True means failure, so callers read it as "if it failed, answer so and stop". A completed
// outcome logs nothing here and gives false, and the caller then logs its own success line.
bool FirebaseStorageManager::LogFailure(std::string_view canceled, std::string_view failed,
                                        const CloudOutcome& outcome) const {
    if (outcome.state == CloudOutcome::State::Canceled) DebugLogUtil.LogWarning(std::string(canceled));
    if (outcome.state == CloudOutcome::State::Faulted) DebugLogUtil.LogWarning(std::string(failed) + outcome.error);
    return !outcome.IsCompleted();
}

void FirebaseStorageManager::UploadFile(const std::string& path, Bytes bytes, Fn<void(bool)> callback) {
    DebugLogUtil.Log("UploadFile to " + path);
    if (!_root) return callback(false);
    // The bytes are moved into the call, so a large file is not copied here.
    _root->Upload(path, std::move(bytes), Bind([this, callback](const CloudOutcome& outcome, const std::string& md5) {
                      if (LogFailure("PutBytesAsync was canceled.", "PutBytesAsync encountered an error: ", outcome))
                          return callback(false);
                      DebugLogUtil.Log("PutBytesAsync was success\nmd5 hash = " + md5);
                      callback(true);
                  }));
}

void FirebaseStorageManager::DownloadFile(const std::string& path, Fn<void(const std::optional<Bytes>&)> callback,
                                          int64_t maxAllowedSize) {
    DebugLogUtil.Log("DownloadFile from " + path);
    if (!_root) return callback(std::nullopt);
    // Taken from the monotonic clock, so a change of the device's time cannot distort the logged
    // duration: a start at 12.0 and an end at 12.5 log 0.5 seconds.
    const double start = Clock::Monotonic();
    _root->Download(path, maxAllowedSize,
                    Bind([this, callback, start](const CloudOutcome& outcome, const std::optional<Bytes>& bytes) {
                        if (LogFailure("GetBytesAsync was canceled.", "GetBytesAsync encountered an error: ", outcome))
                            return callback(std::nullopt);
                        DebugLogUtil.Log(Format("GetBytesAsync was success: {0} seconds", Clock::Monotonic() - start));
                        callback(bytes);
                    }));
}

void FirebaseStorageManager::GetDownloadURL(const std::string& path,
                                            Fn<void(const std::optional<std::string>&)> callback) {
    DebugLogUtil.Log("GetDownloadURL from " + path);
    if (!_root) return callback(std::nullopt);
    _root->GetDownloadUrl(
        path, Bind([this, callback](const CloudOutcome& outcome, const std::string& url) {
            if (LogFailure("GetDownloadURL was canceled.", "GetDownloadURL encountered an error: ", outcome))
                return callback(std::nullopt);
            DebugLogUtil.Log(Format("GetDownloadURL was success: uri->{0}", url));
            // The address is wrapped in an optional here, so a caller tells success from failure
            // by whether there is a value, not by its text.
            callback(url);
        }));
}

void FirebaseStorageManager::DeleteFile(const std::string& path, Fn<void(bool)> callback) {
    DebugLogUtil.Log("DeleteFile " + path);
    if (!_root) return callback(false);
    _root->Delete(path, Bind([this, callback](const CloudOutcome& outcome) {
                      if (LogFailure("DeleteAsync was canceled.", "DeleteAsync encountered an error: ", outcome))
                          return callback(false);
                      DebugLogUtil.Log("DeleteAsync was success");
                      callback(true);
                  }));
}

}  // namespace Tidewater
