/*
 * Keeps a rolling recording running and uploads it as a GIF, either on request or some seconds
 * after an analytics event that meets a configured condition. The constructor starts recording and
 * listening if the feature flag is on, and Dispose ends both. An event goes through Conditions and
 * FindTrigger to a delayed TryUploadScreenLastRecord, which has the GIF made and passes the bytes
 * to TryUploadDataToServer.
 */
#include "tools/capture/gif_capture_manager.h"

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "core/util/environment.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "services/cloud/firebase_storage_manager.h"

namespace Tidewater {
namespace {

// The recording kept while the feature is on: a fifth of the screen's size, six frames a second, ten seconds.
constexpr float kResizeRatio = 0.2f;
constexpr int kQuality = 30;
constexpr int kDownScale = 1;
constexpr int kCaptureFrameRate = 6;
// The time covered is the frame count over the rate, 60 / 6 = 10 seconds, so a change to one of
// them alone lengthens or shortens it.
constexpr int kMaxFramesCount = 60;

// What the editor records when remote configuration names nothing.
GifCaptureConditionsData EditorConditions() {
    GifCaptureConditionsData conditions;
    conditions.AddCondition({"PopUp", 0, {{"PopUpName", "TaskDescriptionPopup"}, {"PopUpState", "Closed"}}});
    return conditions;
}

}  // namespace

GifCaptureManager::GifCaptureManager(Services services) : _services(std::move(services)) {
    // Read once for the start: a flag that turns on later starts neither recording nor listening
    // in this object.
    if (!IsFeatureActive()) return;
    if (_services.gifCapture) {
        _services.gifCapture->Init(kResizeRatio, kQuality, kDownScale, kCaptureFrameRate, kMaxFramesCount);
        _services.gifCapture->StartCapture();
        _isRecording = true;
    }
    // Outside the check for the recorder: without one the events are still heard, but
    // TryUploadScreenLastRecord then has nothing to upload.
    _services.analytics.OnLogAppEvent().Subscribe(Bind(&GifCaptureManager::OnLogAppEvent));
    _isListening = true;
}

bool GifCaptureManager::IsFeatureActive() const {
    return _services.remoteConfig.GetData(RemoteConfigDataKey::IsScreenCaptureActive).GetBool();
}

// Each mark is cleared as it is read, so a second call does nothing.
void GifCaptureManager::Dispose() {
    // Whatever the flag says by now: what was started is stopped.
    if (std::exchange(_isRecording, false) && _services.gifCapture) _services.gifCapture->StopCapture();
    if (std::exchange(_isListening, false)) _services.analytics.OnLogAppEvent().UnsubscribeAll(*this);
}

void GifCaptureManager::TryUploadScreenLastRecord(const std::string& path,
                                                  Fn<void(const std::optional<std::string>&)> callback) {
    // Asked again here because the flag may have changed since the constructor ran or during a
    // trigger's delay.
    if (!IsFeatureActive() || !_services.gifCapture) {
        callback(std::nullopt);
        return;
    }
    _services.gifCapture->GenerateCapture(
        Bind([this, path, callback](const std::string& fileName, const std::optional<Bytes>& bytes) {
            TryUploadDataToServer(path, fileName, bytes, callback);
        }),
        PlatformTools::IsEditor());
}

void GifCaptureManager::TryUploadDataToServer(const std::string& path, const std::string& fileName,
                                              const std::optional<Bytes>& bytes,
                                              Fn<void(const std::optional<std::string>&)> callback) {
    // GenerateCapture hands over no bytes when no frame was stored.
    if (!bytes || bytes->empty()) {
        _debugLogUtil.LogWarning("Gif is not valid!");
        callback(std::nullopt);
        return;
    }
    // The path comes from a crash log or from remote values; the storage itself refuses one that would leave it.
    const std::string storagePath =
        Format("{0}/{1}/SheetVersion {2}/{3:dd-MM-yyyy}/{4}", path, Device::AppVersion(),
               _services.sheetVersionText ? _services.sheetVersionText() : std::string(), Clock::Now(), fileName);
    _services.storage.UploadFile(
        storagePath, *bytes, Bind([this, path, callback](bool isUploaded) {
            _debugLogUtil.Log(std::string("Gif uploaded state is ") + (isUploaded ? "True" : "False"));
            callback(path);
        }));
}

GifCaptureConditionsData GifCaptureManager::Conditions() const {
    const std::string& text = _services.remoteConfig.GetData(RemoteConfigDataKey::ScreenCaptureConditions).Value;
    if (text.empty()) return PlatformTools::IsEditor() ? EditorConditions() : GifCaptureConditionsData();
    try {
        return GifCaptureConditionsData(FromJsonText<GifCaptureConditionsDataSaveFormat>(text));
    } catch (const std::exception& error) {
        // Holds just the latest bad text, so a different bad value is logged too, and a return to
        // an earlier one is logged again.
        if (_reportedBadConditions != text) {
            _reportedBadConditions = text;
            _debugLogUtil.LogError("ScreenCaptureConditions is no list of conditions, so none holds: " +
                                   std::string(error.what()));
        }
        return {};
    }
}

std::optional<GifCaptureManager::Trigger> GifCaptureManager::FindTrigger(const GifCaptureConditionsData& conditions,
                                                                         const AnalyticsEvent& event) {
    std::optional<Trigger> trigger;
    for (const GifCaptureConditionData& condition : conditions.Conditions) {
        if (condition.Name != event.name) continue;
        // The last condition of the event's name decides, whatever those before it found.
        trigger = Trigger{&condition, ""};
        for (const CustomKeyValuePair& param : condition.Params) {
            // A parameter that the event lacks fails the condition just as a different value does.
            // The event's value is turned into text for the comparison.
            const AnalyticsValue* value = event.parameters.Find(param.Key);
            if (!value || value->ToString() != param.Value) {
                trigger.reset();
                break;
            }
            // For EditorConditions the path becomes
            // "/PopUpName.TaskDescriptionPopup/PopUpState.Closed/". A condition without parameters
            // matches by name alone and leaves the path empty.
            if (trigger->path.empty()) trigger->path = "/";
            trigger->path += param.Key + "." + param.Value + "/";
        }
    }
    return trigger;
}

void GifCaptureManager::OnLogAppEvent(const AnalyticsEvent& event) {
    // The trigger points into this list, so the list must stay alive until the delay has been read
    // below. The action keeps its own copy of the path, as it runs after this method has returned.
    const GifCaptureConditionsData conditions = Conditions();
    const std::optional<Trigger> trigger = FindTrigger(conditions, event);
    if (!trigger) return;
    const std::string path = std::string(kEventsFolder) + event.name + trigger->path;
    StartFlow(Consecutive({
        Delay(trigger->condition->Delay, 1),
        Action(Bind([this, path] { TryUploadScreenLastRecord(path, {}); })),
    }));
}

}  // namespace Tidewater
