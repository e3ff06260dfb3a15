/*
 * Records the screen as a short run of small frames and encodes them as an animated GIF.
 * GifCapture::Init finds the camera, makes a store and sets up a GifRecorder on the camera's node;
 * StartCapture must follow, since it opens the store and sets the recorder going. From then on
 * LateUpdate grabs pictures, workers add them to the store, and GenerateCapture encodes a copy of
 * what is there.
 */
#include "tools/capture/gif_recorder.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/gif.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/storage/profile.h"

namespace Tidewater {
namespace {

struct SharedRecorderSettings {
    float resizeRatio = 0.5f;
};

}  // namespace

GifFrameStore::GifFrameStore(size_t capacity) : _shared(std::make_shared<Shared>()) {
    _shared->capacity = capacity;
}

void GifFrameStore::Start() {
    _isStarted = true;
}

void GifFrameStore::Add(Bitmap texture) {
    if (!_isStarted || _shared->capacity == 0 || texture.IsEmpty()) return;
    // The task holds the shared state and not the store itself, so it can finish after the store
    // is gone.
    Executor::Run([shared = _shared, texture = std::move(texture)] {
        GifFrame frame = GifFrame::FromTexture(texture);
        // Taken after the picture has become a frame, so CopyFrames does not wait for that work.
        const std::lock_guard guard(shared->lock);
        shared->frames.push_back(std::move(frame));
        while (shared->frames.size() > shared->capacity) shared->frames.pop_front();
    });
}

std::vector<GifFrame> GifFrameStore::CopyFrames() const {
    const std::lock_guard guard(_shared->lock);
    return {_shared->frames.begin(), _shared->frames.end()};
}

void GifRecorder::Init(Camera& camera, float resizeRation, std::shared_ptr<GifFrameStore> frameStore,
                       float captureFrameRate) {
    _camera = &camera;
    // One setting for all recorders: the latest Init decides the frame size for each of them.
    Runtime::Get<SharedRecorderSettings>().resizeRatio = resizeRation;
    _frameStore = std::move(frameStore);
    CaptureFrameRate = captureFrameRate;
    CurrentState = RecordingState::OnHold;
    _elapsedTime = 0;
}

float GifRecorder::ResizeRatio() {
    return Runtime::Get<SharedRecorderSettings>().resizeRatio;
}

// After the frame's updates, as the camera is about to show the screen.
void GifRecorder::LateUpdate() {
    if (CurrentState == RecordingState::OnHold || !_camera || !_frameStore) return;
    if (!_camera->IsActiveAndEnabled()) return;
    _elapsedTime += Time::UnscaledDelta();
    if (CaptureFrameRate <= 0 || _elapsedTime < 1 / CaptureFrameRate) return;
    // Starts from 0 and drops the excess: at 6 a second the wait is about 0.167 s, so updates 0.1
    // s apart give a frame at each second update, 5 a second.
    _elapsedTime = 0;
    Grab();
    // RecordNow takes a single frame, once the wait is over, and goes back on hold.
    if (CurrentState == RecordingState::RecordNow) CurrentState = RecordingState::OnHold;
}

void GifRecorder::Grab() {
    const float ratio = ResizeRatio();
    const Vec2i screen = Screen::Size();
    // A ratio of 0.2 turns 1080 x 1920 into 216 x 384. However small the ratio, a side keeps at
    // least 1 pixel.
    const Vec2i size(std::max(1, static_cast<int>(std::lround(screen.x * ratio))),
                     std::max(1, static_cast<int>(std::lround(screen.y * ratio))));
    _frameStore->Add(Renderer::Capture(size));
}

void GifCapture::Load(const Json& properties) {
    ReadProperty(properties, "camera", _cameraPath);
}

void GifCapture::Awake() {
    if (!_cameraPath.empty()) {
        if (Node* node = GetNode().Find(_cameraPath)) _camera = node->GetComponent<Camera>();
    }
}

void GifCapture::Init(float resizeRation, int quality, int downScale, int captureFrameRate, int maxFramesCount) {
    _quality = quality;
    _downScale = downScale;
    _captureFrameRate = captureFrameRate;
    if (!_camera) _camera = GetNode().GetComponent<Camera>();
    if (!_camera) {
        _debugLogUtil.LogError("Camera is not set");
        return;
    }
    // A new store each time: a repeated Init lets go of the frames so far, and recording rests
    // until the next StartCapture.
    _frameStore = std::make_shared<GifFrameStore>(static_cast<size_t>(std::max(0, maxFramesCount)));
    Node& cameraNode = _camera->GetNode();
    _recorder = cameraNode.GetComponent<GifRecorder>();
    if (!_recorder) _recorder = &cameraNode.AddComponent<GifRecorder>();
    _recorder->Init(*_camera, resizeRation, _frameStore, static_cast<float>(captureFrameRate));
}

void GifCapture::StartCapture() {
    // Init sets the recorder after the store, so a recorder here means that there is a store as
    // well.
    if (!_recorder) return;
    _frameStore->Start();
    _recorder->CurrentState = RecordingState::Recording;
}

void GifCapture::StopCapture() {
    // The stored frames stay, so GenerateCapture can still encode them after a stop.
    if (_recorder) _recorder->CurrentState = RecordingState::OnHold;
}

void GifCapture::GenerateCapture(Result callback, bool isLocalSaveNeeded) {
    const std::string fileName = "result-" + NewGuid() + ".gif";
    std::vector<GifFrame> frames = _frameStore ? _frameStore->CopyFrames() : std::vector<GifFrame>();
    if (frames.empty()) {
        _debugLogUtil.Log("Something went wrong, check your settings");
        callback(fileName, std::nullopt);
        return;
    }
    const double started = Clock::Monotonic();
    _debugLogUtil.Log(Format("Started for {0} frames -> {1}", frames.size(), Clock::Now()));
    Executor::Compute<Bytes>(
        [frames = std::move(frames), downScale = _downScale, quality = _quality, rate = _captureFrameRate]() mutable {
            std::vector<Bitmap> pictures;
            pictures.reserve(frames.size());
            for (GifFrame& frame : frames) {
                if (downScale != 1) frame = frame.Downscaled(downScale);
                // Frames hold the bottom row first, while ToBitmap puts the first row on top, so
                // this undoes the flip of FromTexture.
                frame.FlipVertically();
                pictures.push_back(frame.ToBitmap());
            }
            // The capture rate is also the playback rate: 60 frames at 6 a second play for 10
            // seconds.
            return Gif::Encode(pictures, {.framesPerSecond = rate, .quality = quality});
        },
        Bind([this, fileName, started, callback, isLocalSaveNeeded](Bytes bytes) {
            _debugLogUtil.Log(Format("Gif generation finished, took {0} milliseconds",
                                     std::lround((Clock::Monotonic() - started) * 1000)));
            if (isLocalSaveNeeded) SaveLocally(fileName, bytes);
            callback(fileName, bytes);
        }));
}

void GifCapture::SaveLocally(const std::string& fileName, const Bytes& bytes) const {
    const std::string path = std::string(GeneratedContentFolderName) + "/" + fileName;
    ProfileFiles::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    _debugLogUtil.Log("Result: " + ProfileFiles::PathOf(path).string());
}

REGISTER_COMPONENT(GifRecorder);
REGISTER_COMPONENT(GifCapture);

}  // namespace Tidewater
