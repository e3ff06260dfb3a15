// Uploads the rolling recording of play to cloud storage when the crash reporter asks, and when an analytics event
// matches one of the remote conditions. All of it only while "IsScreenCaptureActive" is true.
#pragma once

#include "core/analytics/analytics.h"
#include "core/logger.h"
#include "tools/capture/gif_capture.h"
#include "tools/capture/gif_capture_conditions.h"
#include "tools/capture/gif_recorder.h"

namespace Tidewater {

class IRemoteConfigData;
class FirebaseStorageManager;

class GifCaptureManager final : public Object, public IGifCaptureManager {
public:
    struct Services {
        FirebaseStorageManager& storage;
        IAnalyticsManager& analytics;
        // The scene's; none leaves capture off.
        GifCapture* gifCapture = nullptr;
        const IRemoteConfigData& remoteConfig;
        // The configuration sheets' version, as the storage path names it.
        Fn<std::string()> sheetVersionText;
    };

    static constexpr std::string_view kEventsFolder = "AnalyticsEventsGifReport/";

    explicit GifCaptureManager(Services services);

    bool IsFeatureActive() const;
    void TryUploadScreenLastRecord(const std::string& path,
                                   Fn<void(const std::optional<std::string>&)> callback) override;
    // Stops the recording and the listening that the constructor started.
    void Dispose();

    // The trigger among the conditions for an event, with the path that its matched parameters make; none when the
    // last condition of that name does not match.
    struct Trigger {
        const GifCaptureConditionData* condition = nullptr;
        std::string path;
    };
    static std::optional<Trigger> FindTrigger(const GifCaptureConditionsData& conditions, const AnalyticsEvent& event);
    // Parsed anew at every event.
    GifCaptureConditionsData Conditions() const;

private:
    void OnLogAppEvent(const AnalyticsEvent& event);
    void TryUploadDataToServer(const std::string& path, const std::string& fileName, const std::optional<Bytes>& bytes,
                               Fn<void(const std::optional<std::string>&)> callback);

    Services _services;
    bool _isRecording = false;
    bool _isListening = false;
    // A value that is no JSON is reported once, not at every event.
    mutable std::string _reportedBadConditions;
    ConsoleOutDebugLogUtil _debugLogUtil{"GifCaptureManager"};
};

}  // namespace Tidewater
