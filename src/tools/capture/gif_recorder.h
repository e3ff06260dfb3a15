// The rolling recording of play: a recorder on the camera reads the screen back a few times a second, small, into a
// store that keeps only the latest frames; the capture turns them into an animated GIF on a worker.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "core/logger.h"
#include "platform/render/bitmap.h"
#include "platform/runtime/enum.h"
#include "platform/scene/component.h"
#include "tools/capture/gif_frame.h"

namespace Platform {
class Camera;
}

namespace Tidewater {

using Bytes = std::vector<uint8_t>;

// The latest frames, up to its capacity, filled on a worker.
class GifFrameStore final {
public:
    explicit GifFrameStore(size_t capacity);

    // From here on it takes frames.
    void Start();
    bool IsStarted() const { return _isStarted; }
    size_t Capacity() const { return _shared->capacity; }
    // Takes a picture read back from the screen, already reduced; it joins the store once a worker has turned it into
    // a frame, and the oldest leaves when the store is full.
    void Add(Bitmap texture);
    // Oldest first: copies of the store's own.
    std::vector<GifFrame> CopyFrames() const;

private:
    struct Shared {
        mutable std::mutex lock;
        std::deque<GifFrame> frames;
        size_t capacity = 0;
    };

    std::shared_ptr<Shared> _shared;
    bool _isStarted = false;
};

NAMED_ENUM(RecordingState, OnHold = 0, Recording = 1, RecordNow = 2)

// Sits on the camera's node, and grabs a frame whenever the camera has shown the screen for 1 / CaptureFrameRate
// seconds while recording.
class GifRecorder final : public Component {
public:
    RecordingState CurrentState = RecordingState::OnHold;
    float CaptureFrameRate = 6;

    void Init(Camera& camera, float resizeRation, std::shared_ptr<GifFrameStore> frameStore, float captureFrameRate);

    // Shared by every recorder: how much smaller than the screen a frame is.
    static float ResizeRatio();

private:
    void LateUpdate() override;
    void Grab();

    Camera* _camera = nullptr;
    std::shared_ptr<GifFrameStore> _frameStore;
    float _elapsedTime = 0;
};

// The scene's capture. Its camera is the one named by the template's "camera" (a path below its node), else the one
// on its own node.
class GifCapture final : public Component {
public:
    static constexpr std::string_view GeneratedContentFolderName = "Temp/GifResult";

    using Result = Fn<void(const std::string& fileName, const std::optional<Bytes>& bytes)>;

    void Init(float resizeRation, int quality, int downScale, int captureFrameRate, int maxFramesCount);
    void StartCapture();
    void StopCapture();
    // Encodes what is stored, on a worker, and hands the file name and the bytes (none when nothing was stored) back
    // on the main thread. With `isLocalSaveNeeded` the file is also written into the profile.
    void GenerateCapture(Result callback, bool isLocalSaveNeeded);
    void Dispose() {}

    bool IsCapturing() const { return _recorder && _recorder->CurrentState != RecordingState::OnHold; }
    GifRecorder* Recorder() const { return _recorder; }
    std::shared_ptr<const GifFrameStore> FrameStore() const { return _frameStore; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void SaveLocally(const std::string& fileName, const Bytes& bytes) const;

    std::string _cameraPath;
    Camera* _camera = nullptr;
    std::shared_ptr<GifFrameStore> _frameStore;
    GifRecorder* _recorder = nullptr;
    int _quality = 30;
    int _downScale = 1;
    int _captureFrameRate = 6;
    ConsoleOutDebugLogUtil _debugLogUtil{"GifCapture"};
};

}  // namespace Tidewater
