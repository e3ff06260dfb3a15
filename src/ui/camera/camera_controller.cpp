#include "ui/camera/camera_controller.h"

#include <stdexcept>
#include <tuple>

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr float kBoundariesAccuracy = 100;
// How far the view can roam in a location that sets no limit.
constexpr float kOpenRange = 100;
constexpr float kDeadZonePixels = 3;
constexpr float kRestingInertia = 0.2f;
constexpr float kPanGain = 20 * Time::kFixedDelta;
constexpr float kZoomPerWheelNotch = 0.9f;
// Air between a framed cast and the edges of the view, in world units.
constexpr float kFramingMargin = 0.3f;
// How much wider than it is a view may grow so that a chat's cast stands above its bubbles.
constexpr float kMostWideningForBubbles = 1.35f;
// The share of a chat's view, from its top, left clear above the cast: the roof, the tree or the window that they speak
// of stands over their heads, rather than the heads against the screen's edge.
constexpr float kHeadroomShare = 0.1f;
// In world units: one who stands no further than this from the cast's side stands among them.
constexpr float kBesideTheCast = 1.0f;

// Where the middle of a view of that half extent may stand, on one axis, so that the span [low, high] is inside it;
// the middle of the span when it is too long.
float FramingCentre(float wanted, float low, float high, float below, float above) {
    const float least = high + kFramingMargin - above;
    const float most = low - kFramingMargin + below;
    return least <= most ? std::clamp(wanted, least, most) : (low + high - above + below) / 2;
}

struct Coefficients {
    float speed = 1;
    float inertia = 1;
};

void CollectCorners(const Node& parent, std::vector<Vec2>& corners) {
    for (const Node* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        corners.emplace_back(child->Position());
        CollectCorners(*child, corners);
    }
}

CustomPolygon BuildPolygon(const Node* limits) {
    std::vector<Vec2> corners;
    if (limits) CollectCorners(*limits, corners);
    if (!limits) corners = {Vec2(kOpenRange), {-kOpenRange, kOpenRange}, Vec2(-kOpenRange), {kOpenRange, -kOpenRange}};
    for (Vec2& corner : corners) corner *= kBoundariesAccuracy;
    return CustomPolygon(corners);
}

// A tween that ends where it stands as soon as `tryApply` refuses its progress.
CommandPtr GuardedTween(const Object& owner, float duration, Ease ease, std::string name, Fn<bool(float)> tryApply) {
    const auto self = std::make_shared<std::weak_ptr<TweenCommand>>();
    const auto apply = owner.Bind([self, tryApply](float progress) {
        if (tryApply(progress) || progress >= 1) return;
        if (const auto command = self->lock()) command->Kill();
    });
    const auto command = TweenCommand::Create(Tweens::Value(0.f, 1.f, duration, apply).SetEase(ease), 0, name);
    *self = command;
    return command;
}

}  // namespace

REGISTER_COMPONENT(CameraController);
REGISTER_COMPONENT(CustomCameraController);

float CameraController::SpeedCoefficient() {
    return Runtime::Get<Coefficients>().speed;
}

float CameraController::InertiaCoefficient() {
    return Runtime::Get<Coefficients>().inertia;
}

void CameraController::ChangeSpeedCoefficient(float value) {
    Runtime::Get<Coefficients>().speed = value;
}

void CameraController::ChangeInertiaCoefficient(float value) {
    Runtime::Get<Coefficients>().inertia = value;
}

void CameraController::Awake() {
    _camera = &Require<Platform::Camera>("Camera");
    _customPolygon = BuildPolygon(nullptr);
}

void CameraController::Init(const Services& services) {
    _popupManager = services.popups;
    _locationChangeBaseManager = services.locations;
    _blocker = services.blocker;
    _isInHardTutorial = services.isInHardTutorial;
    services.locations.OnLocationChangeFinished().Subscribe(Bind(&CameraController::OnLocationChanged));
}

void CameraController::Dispose() {
    if (_locationChangeBaseManager) _locationChangeBaseManager->OnLocationChangeFinished().UnsubscribeAll(*this);
}

void CameraController::OnLocationChanged() {
    _movementInertia = Vec2(0);
    _camera->SetActive(true);
    SetCameraByLocation(_locationChangeBaseManager->LocationData().Value()->Location);
}

void CameraController::SetCameraByLocation(GameLocation) {
    Renderer::SetWorldLightEnabled(false);
}

void CameraController::SetData(CommonCameraData cameraData, Callback callback) {
    // It ends a frame late, and would put the rig where the earlier data wanted it.
    if (_screenOptimization) std::exchange(_screenOptimization, nullptr)->CancelCommand();
    _cameraData = std::move(cameraData);
    _customPolygon = BuildPolygon(_cameraData.LimitItemsContainer.Get());
    _camera->GetNode().SetLocalPosition(_cameraData.CameraLocalPosition);
    _camera->GetNode().SetRotation(_cameraData.CameraLocalRotation);
    GetNode().SetPosition(_cameraData.DefaultPosition);
    if (_cameraData.IsOptimizeScreenWidthNeeded()) {
        _screenOptimization = StartFlow(GetScreenOptimizationCommand(callback));
        return;
    }
    callback();
    SetCameraOrthographicSize(_cameraData.TargetOrthographicSize);
}

const ScreenOptimizationByScreenData* CameraController::GetScreenEntry() const {
    const bool isTall = CameraCommonUtil::IsTallScreen();
    if (!isTall && !CameraCommonUtil::IsWideScreen()) return nullptr;
    const auto& entries = _cameraData.ScreenOptimizationData;
    const auto entry = std::ranges::find(entries, isTall ? ScreenType::TallScreen : ScreenType::WideScreen,
                                         &ScreenOptimizationByScreenData::ScreenType);
    return entry == entries.end() ? nullptr : &*entry;
}

float CameraController::ScreenCorrection() const {
    const ScreenOptimizationByScreenData* entry = GetScreenEntry();
    if (!entry) return 1;
    return entry->OrthographicSizeCoefficient * CameraCommonUtil::GetDifference(CameraCommonUtil::IsTallScreen());
}

CommandPtr CameraController::GetScreenOptimizationCommand(Callback callback) {
    const ScreenOptimizationByScreenData* entry = GetScreenEntry();
    const float size = _cameraData.TargetOrthographicSize;
    if (!entry) {
        return Consecutive({Action(Bind([this, size] { SetCameraOrthographicSize(size); })), Action(callback)});
    }
    const Vec3 position = _cameraData.DefaultPosition * entry->PositionCoefficient;
    return Consecutive({
        GetInstantChangeCameraSizeCommand(size * ScreenCorrection(), 100),
        OneFrame(),
        Action(Bind([this, position] { GetNode().SetPosition(position); })),
        Action(callback),
    });
}

float CameraController::CameraOrthographicSize() const {
    return _camera->Size();
}

void CameraController::SetCameraOrthographicSize(float size) {
    _camera->SetSize(size);
}

Vec2 CameraController::Boundaries() const {
    return Vec2(Screen::Aspect(), 1) * (2 * CameraOrthographicSize());
}

bool CameraController::IsCameraInside(Vec2 diff) const {
    const Vec2 half = Boundaries() / 2.f;
    return std::ranges::all_of(std::array{half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}, [&](Vec2 corner) {
        return _customPolygon->IsInside((_camera->GetNode().TransformPoint(corner) + diff) * kBoundariesAccuracy);
    });
}

bool CameraController::IsViewInside(Vec2 centre, float size) const {
    const Vec2 half(Screen::Aspect() * size, size);
    return std::ranges::all_of(std::array{half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}, [&](Vec2 corner) {
        return _customPolygon->IsInside((centre + corner) * kBoundariesAccuracy);
    });
}

bool CameraController::TryChangeCameraPosition(Vec3 value) {
    const Vec2 current = GetNode().Position();
    const bool takesX = IsCameraInside({value.x - current.x, 0});
    const bool takesY = IsCameraInside({0, value.y - current.y});
    GetNode().SetPosition(Vec2(takesX ? value.x : current.x, takesY ? value.y : current.y));
    return takesX || takesY;
}

bool CameraController::TryChangeCameraOrthographicSize(float delta) {
    const float before = CameraOrthographicSize();
    SetCameraOrthographicSize(before + delta);
    if (IsCameraInside()) return true;
    SetCameraOrthographicSize(before);
    return false;
}

CommandPtr CameraController::GetInstantChangeCameraSizeCommand(float targetSize, float accuracy) {
    return Action(Bind([=, this] {
        const float difference = targetSize - CameraOrthographicSize();
        for (int i = 0; i < accuracy; ++i) TryChangeCameraOrthographicSize(difference / accuracy);
    }));
}

CommandPtr CameraController::DOMove(Vec3 destination, float duration, Callback callback, float accuracy, Ease ease) {
    return Lazy(Bind([=, this] {
        return Consecutive({
            Action(Bind([this] { _isAutoMoveInProcess = true; })),
            GetMoveCommand(_cameraData.GetChangedData(destination), duration, accuracy, ease),
            Action(Bind([this] { _isAutoMoveInProcess = false; })),
            Action(callback),
        });
    }));
}

CommandPtr CameraController::GetMoveCommand(Vec3 destination, float duration, float accuracy, Ease ease) {
    const Fn<bool(float)> tryMove = Bind([this, from = GetNode().Position(), destination](float progress) {
        return TryChangeCameraPosition(Lerp(from, destination, progress));
    });
    if (duration > 0) return GuardedTween(*this, duration, ease, "DOMove", tryMove);
    return Action(Bind([tryMove, steps = std::ceil(accuracy)] {
        for (int i = 1; i <= steps; ++i) tryMove(i / steps);
    }));
}

CommandPtr CameraController::DOZoom(float targetSize, float duration, float accuracy, Callback callback) {
    if (!_cameraData.IsZoomChangeable) return Action(callback);
    return Lazy(Bind([=, this] {
        return Consecutive({
            Action(Bind([this] { _isAutoZoomInProcess = true; })),
            GetZoomCommand(targetSize * ScreenCorrection(), duration, accuracy),
            Action(Bind([this] { _isAutoZoomInProcess = false; })),
            Action(callback),
        });
    }));
}

CommandPtr CameraController::GetZoomCommand(float targetSize, float duration, float accuracy) {
    if (duration <= 0) return GetInstantChangeCameraSizeCommand(targetSize, accuracy);
    const auto tryZoom = Bind([this, from = CameraOrthographicSize(), targetSize](float progress) {
        return TryChangeCameraOrthographicSize(Lerp(from, targetSize, progress) - CameraOrthographicSize());
    });
    return GuardedTween(*this, duration, Ease::OutQuad, "DOZoom", tryZoom);
}

CommandPtr CameraController::DOZoomWithPercent(float zoomPercent, float duration, Callback callback) {
    return Lazy(Bind([=, this] { return DOZoom(Lerp(ZoomMinSize, ZoomMaxSize, zoomPercent), duration, 1, callback); }));
}

CommandPtr CameraController::DOZoomKeepingWhole(float targetSize, float duration) {
    return DOZoomKeepingWhole(targetSize, duration, {});
}

CommandPtr CameraController::DOZoomKeepingWhole(float targetSize, float duration, const ViewFraming& framing) {
    if (!_cameraData.IsZoomChangeable) return Action();
    return Lazy(Bind([=, this]() -> CommandPtr {
        const float size = targetSize * ScreenCorrection();
        const Vec2 middle = _camera->WorldRect().Center();
        const Vec2 half(Screen::Aspect() * size, size);
        Rect view{middle - half, middle + half};
        Rect cast{middle, middle};
        // Whoever the zoomed view shows in part joins those it frames, and the view that frames them may show another
        // in part: a few rounds settle it.
        for (int round = 0; round < 3; ++round) {
            Rect grown = cast;
            for (const Node* root : Scene::Roots()) {
                for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
                    if (!figure->GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure->GetNode())) continue;
                    const Rect box = figure->WorldBounds();
                    if (view.Intersection(box).IsEmpty()) continue;
                    grown = {glm::min(grown.min, box.min), glm::max(grown.max, box.max)};
                }
            }
            if (grown.min == cast.min && grown.max == cast.max) break;
            cast = grown;
            const auto [framedSize, centre] = GetFraming(middle, cast, 0, 0, size);
            const Vec2 framedHalf(Screen::Aspect() * framedSize, framedSize);
            view = {centre - framedHalf, centre + framedHalf};
        }
        // It zooms no further out than it stands, or than it was asked to: where that cannot hold them all, the zoom
        // is the plain one.
        auto [framedSize, centre] = GetFraming(middle, cast, 0, 0, size);
        if (framedSize > std::max(size, CameraOrthographicSize()) + 1e-3f) {
            framedSize = size;
            centre = middle;
        }
        if (framing) centre = framing(framedSize, centre);
        return Parallel({
            glm::distance(centre, middle) > 1e-3f ? DOMove(Vec3(centre, GetNode().Position().z), duration) : nullptr,
            DOZoom(framedSize / ScreenCorrection(), duration),
        });
    }));
}

CommandPtr CameraController::FocusOnDefaultCenter(float duration) {
    return Lazy(Bind([this, duration] {
        return Parallel({DOMove(_cameraData.DefaultPosition, duration), ZoomOutToDefaultState(duration)});
    }));
}

CommandPtr CameraController::ZoomOutToDefaultState(float duration) {
    return Lazy(Bind([this, duration] { return DOZoom(_cameraData.TargetOrthographicSize, duration); }));
}

CommandPtr CameraController::ZoomOutToDefaultStateKeepingWhole(float duration) {
    return Lazy(Bind([this, duration] {
        return DOZoomKeepingWhole(_cameraData.TargetOrthographicSize, duration, _closingZoomFraming);
    }));
}

CommandPtr CameraController::ZoomToPoint(Vec2 pointOfInterest, float size) {
    return Lazy(Bind([=, this] {
        return Parallel({DOMove(Vec3(pointOfInterest, _cameraData.DefaultPosition.z), 1), DOZoom(size, 1)});
    }));
}

std::pair<float, Vec2> CameraController::GetFraming(Vec2 focus, Rect cast, float coveredBelow, float coveredAbove,
                                                    std::optional<float> least) const {
    const float aspect = Screen::Aspect();
    float size = least.value_or(CameraOrthographicSize());
    if (_cameraData.IsZoomChangeable) {
        const float wide = (cast.Width() + 2 * kFramingMargin) / (2 * aspect);
        const float tall = (cast.Height() + 2 * kFramingMargin) / (2 * (1 - coveredBelow - coveredAbove));
        size = std::max(size, std::min(std::max(wide, tall), ZoomMaxSize * ScreenCorrection()));
    }
    const float halfWidth = aspect * size;
    const Vec2 centre(
        FramingCentre(focus.x, cast.min.x, cast.max.x, halfWidth, halfWidth),
        FramingCentre(focus.y, cast.min.y, cast.max.y, size * (1 - 2 * coveredBelow), size * (1 - 2 * coveredAbove)));
    return {size, centre};
}

CommandPtr CameraController::DOFrame(Vec3 focus, Rect cast, float duration, float coveredBelow, float coveredAbove) {
    return Lazy(Bind([=, this] {
        const auto [size, centre] = GetFraming(focus, cast, coveredBelow, coveredAbove);
        return Parallel({
            DOMove(Vec3(centre, focus.z), duration),
            size > CameraOrthographicSize() ? DOZoom(size / ScreenCorrection(), duration) : nullptr,
        });
    }));
}

CommandPtr CameraController::DOFrameKeepingWhole(Vec3 focus, Rect cast, float duration, float coveredBelow,
                                                 float coveredAbove, std::optional<Rect> subject, float coveredLater,
                                                 std::vector<Rect> signs) {
    return Lazy(Bind([=, this] {
        // A call's header covers the top already.
        const float above = std::max(coveredAbove, kHeadroomShare);
        // The chat's bubbles make the view a little wider at most: a cast standing deep in the garden stands as high
        // above them as that view allows, and the rest of them behind the bubbles, rather than tiny.
        const float widest = CameraOrthographicSize() * kMostWideningForBubbles;
        const float fits = 1 - above - (cast.Height() + 2 * kFramingMargin) / (2 * widest);
        // The view's size is that of the framing for all that the bubbles will cover; its middle, that of the
        // framing for what they cover now.
        const float covered = std::max(kChatPanelShare, std::min(std::max(coveredBelow, coveredLater), fits));
        const float coveredNow = std::max(kChatPanelShare, std::min(coveredBelow, fits));
        // Whoever stands among the cast, and whom the framed view would cut, joins it, and the view that frames them
        // may cut another: a few rounds settle it. Those standing well in front or behind are left as they fall.
        Rect whole = cast;
        for (int round = 0; round < 3; ++round) {
            const auto [size, centre] = GetFraming(focus, whole, covered, above);
            const Vec2 half(Screen::Aspect() * size, size);
            const Rect view{centre - half, centre + half};
            Rect grown = whole;
            for (const Node* root : Scene::Roots()) {
                for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
                    if (!figure->GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure->GetNode())) continue;
                    const Rect box = figure->WorldBounds();
                    if (view.Intersection(box).IsEmpty()) continue;
                    if (box.max.y < cast.min.y || box.min.y > cast.max.y) continue;
                    // One standing apart, whom the view only happens to cut, does not widen it: the step below
                    // clears the edge of him.
                    if (std::max(box.min.x - whole.max.x, whole.min.x - box.max.x) > kBesideTheCast) continue;
                    grown = {glm::min(grown.min, box.min), glm::max(grown.max, box.max)};
                }
            }
            if (grown.min == whole.min && grown.max == whole.max) break;
            whole = grown;
        }
        // The view above the bubbles and below the headroom or a call's header, where the camera frames them so.
        const auto clearView = [&](Rect people, float top) {
            const auto [size, centre] = GetFraming(focus, people, covered, above);
            const Vec2 half(Screen::Aspect() * size, size);
            return Rect{centre - half, {centre.x + half.x, centre.y + size * (1 - 2 * top)}};
        };
        // One standing in front or behind whom that view would cut joins them too, where the view that frames them
        // all still holds them whole.
        for (const Node* root : Scene::Roots()) {
            for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
                if (!figure->GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure->GetNode())) continue;
                const Rect box = figure->WorldBounds();
                // One whose head stands in the headroom is seen there; behind a call's header, not.
                const Rect seen = clearView(whole, coveredAbove);
                const Rect view = clearView(whole, above);
                if (seen.Intersection(box).IsEmpty() || (view.Contains(box.min) && view.Contains(box.max))) continue;
                // Nor one standing apart from them across.
                if (std::max(box.min.x - whole.max.x, whole.min.x - box.max.x) > kBesideTheCast) continue;
                const Rect grown{glm::min(whole.min, box.min), glm::max(whole.max, box.max)};
                const Rect wider = clearView(grown, above);
                if (wider.Contains(grown.min) && wider.Contains(grown.max)) whole = grown;
            }
        }
        auto [size, centre] = GetFraming(focus, whole, covered, above);
        // Where the subject does not fit beside them, the view grows as far as the garden's own may for the bubbles,
        // and no further: too far to show with them at that, it stands as near as the view that frames them lets it.
        const float own = std::max(CameraOrthographicSize(), _cameraData.TargetOrthographicSize * ScreenCorrection());
        const float widestForSubject =
            _cameraData.IsZoomChangeable
                ? std::max(size, std::min(own * kMostWideningForBubbles, ZoomMaxSize * ScreenCorrection()))
                : size;
        constexpr int kSteps = 8;
        if (subject) {
            bool shown = false;
            for (int step = 0; step <= kSteps && !shown; ++step) {
                const auto [wider, middle] =
                    GetFraming(focus, whole, covered, above, Lerp(size, widestForSubject, step / float(kSteps)));
                const auto [showing, fits] = ShowingTheSubject(middle, wider, whole, covered, above, *subject);
                if (fits) std::tie(size, centre, shown) = std::tuple(wider, showing, true);
            }
            if (!shown) centre = ShowingTheSubject(centre, size, whole, covered, above, *subject).first;
        }
        std::optional<Rect> kept = subject;
        // A sign that the view cuts misreads ("EWATER"): it joins the subject where a view no wider shows both whole
        // over all the bubbles that the chat will stack up, and is left as it falls where none does (the step clear
        // of the edge below may still clear it).
        for (const Rect& sign : signs) {
            const auto viewAt = [](Vec2 middle, float height) {
                const Vec2 half(Screen::Aspect() * height, height);
                return Rect{middle - half, middle + half};
            };
            const Rect view = viewAt(centre, size);
            // One lower than the cast's feet would stand them high over the bubbles.
            if (view.Intersection(sign).IsEmpty() || (view.Contains(sign.min) && view.Contains(sign.max)) ||
                sign.min.y < whole.min.y)
                continue;
            const Rect both = kept ? Rect{glm::min(kept->min, sign.min), glm::max(kept->max, sign.max)} : sign;
            for (int step = 0; step <= kSteps; ++step) {
                const auto [wider, middle] =
                    GetFraming(focus, whole, covered, above, Lerp(size, widestForSubject, step / float(kSteps)));
                const auto [showing, fits] = ShowingTheSubject(middle, wider, whole, covered, above, both);
                Rect clear = viewAt(showing, wider);
                clear.min.y += 2 * wider * covered;
                if (!fits || !clear.Contains(both.min) || !clear.Contains(both.max)) continue;
                std::tie(size, centre) = std::tuple(wider, showing);
                kept = both;
                break;
            }
        }
        const float headroom = std::max(coveredAbove, kHeadroomShare / 2);
        _laterCentre.reset();
        // Lower, for the bubbles shown now, at the same size; the framing for all of them is kept for the step up.
        if (coveredNow < covered) {
            _laterCentre = NudgeClearOfTheEdge(centre, size, whole, headroom, kept, signs);
            centre = GetFraming(focus, whole, coveredNow, above, size).second;
            if (kept) centre = ShowingTheSubject(centre, size, whole, coveredNow, above, *kept).first;
        }
        const Vec2 nudged = NudgeClearOfTheEdge(centre, size, whole, headroom, kept, signs);
        return Parallel({
            DOMove(Vec3(nudged, focus.z), duration),
            size > CameraOrthographicSize() ? DOZoom(size / ScreenCorrection(), duration) : nullptr,
        });
    }));
}

CommandPtr CameraController::DOMoveToLaterFraming(float duration) {
    return Lazy(Bind([this, duration]() -> CommandPtr {
        if (!_laterCentre) return nullptr;
        return DOMove(Vec3(*std::exchange(_laterCentre, std::nullopt), GetNode().Position().z), duration);
    }));
}

std::pair<Vec2, bool> CameraController::ShowingTheSubject(Vec2 centre, float size, const Rect& cast, float coveredBelow,
                                                          float coveredAbove, const Rect& subject) const {
    const float halfWidth = Screen::Aspect() * size;
    // On one axis, of the middles that keep the cast framed and show the subject, the one nearest the wanted one; none
    // where there are none. `below` and `above` are how far the view reaches from its middle.
    const auto onAxis = [](float wanted, float castLow, float castHigh, float subjectLow, float subjectHigh,
                           float below, float castAbove, float subjectAbove) -> std::optional<float> {
        const float castLeast = castHigh + kFramingMargin - castAbove;
        const float castMost = castLow - kFramingMargin + below;
        const float least = std::max(castLeast, subjectHigh + kFramingMargin - subjectAbove);
        const float most = std::min(castMost, subjectLow - kFramingMargin + below);
        if (least <= most) return std::clamp(wanted, least, most);
        return std::nullopt;
    };
    const auto across =
        onAxis(centre.x, cast.min.x, cast.max.x, subject.min.x, subject.max.x, halfWidth, halfWidth, halfWidth);
    // Too far to show with them, the subject stands as near as keeps the cast framed, where the view can frame it.
    const auto nearest = [](float wanted, float towards, float least, float most) {
        return least > most ? wanted : towards > most ? most : towards < least ? least : wanted;
    };
    const float x = across.value_or(nearest(centre.x, subject.Center().x, cast.max.x + kFramingMargin - halfWidth,
                                            cast.min.x - kFramingMargin + halfWidth));
    // The subject may stand in the headroom over the cast, up to the view's edge. Where the chat's bubbles would stack
    // up over it, fewer of them stay: the cast stands lower, as far as a short chat's bubbles leave it.
    constexpr int kSteps = 8;
    for (int step = 0; step <= kSteps; ++step) {
        const float covered = Lerp(coveredBelow, std::min(coveredBelow, kChatPanelShare), step / float(kSteps));
        if (const auto y = onAxis(centre.y, cast.min.y, cast.max.y, subject.min.y, subject.max.y,
                                  size * (1 - 2 * covered), size * (1 - 2 * coveredAbove), size))
            return {{x, *y}, across.has_value()};
    }
    // Above a short chat's bubbles.
    return {{x, nearest(centre.y, subject.Center().y, cast.max.y + kFramingMargin - size * (1 - 2 * coveredAbove),
                        cast.min.y - kFramingMargin + size * (1 - 2 * kChatPanelShare))},
            false};
}

// Those who stand too far in front or behind to join the cast, and the `signs`, may still be cut by the edge of its
// view: the nearest small step, across or up and down, after which fewer stand so, while the cast stays whole above a
// short chat's bubbles (a long chat's older ones give way) and below the share `coveredAbove` of the height, and the
// view inside the location's area.
Vec2 CameraController::NudgeClearOfTheEdge(Vec2 centre, float size, const Rect& cast, float coveredAbove,
                                           const std::optional<Rect>& subject, const std::vector<Rect>& signs) const {
    const Vec2 half(Screen::Aspect() * size, size);
    std::vector<Rect> figures;
    for (const Node* root : Scene::Roots()) {
        for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
            if (figure->GetNode().IsActiveInHierarchy() && !IsOnScreenCanvas(figure->GetNode()))
                figures.push_back(figure->WorldBounds());
        }
    }
    // Nor a sign, whose words the edge would cut.
    figures.insert(figures.end(), signs.begin(), signs.end());
    const auto cutAt = [&](Vec2 middle) {
        const Rect view{middle - half, middle + half};
        return std::ranges::count_if(figures, [&view](const Rect& box) {
            return !view.Intersection(box).IsEmpty() && !(view.Contains(box.min) && view.Contains(box.max));
        });
    };
    const auto holdsCast = [&](Vec2 middle) {
        const Rect clear{{middle.x - half.x + kFramingMargin, middle.y - size + 2 * size * kChatPanelShare},
                         {middle.x + half.x - kFramingMargin, middle.y + size * (1 - 2 * coveredAbove)}};
        return clear.Contains(cast.min) && clear.Contains(cast.max);
    };
    // Nor does the step lose the subject, where the view shows it.
    const auto showsSubject = [&](Vec2 middle) {
        const Rect view{{middle.x - half.x, middle.y - size + 2 * size * kChatPanelShare}, middle + half};
        return !subject || (view.Contains(subject->min) && view.Contains(subject->max));
    };
    const bool keepsSubject = showsSubject(centre);
    const auto inside = [this, &half](Vec2 middle) {
        return std::ranges::all_of(
            std::array{half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)},
            [&](Vec2 corner) { return _customPolygon->IsInside((middle + corner) * kBoundariesAccuracy); });
    };
    const auto faults = cutAt(centre);
    if (faults == 0 || !inside(centre) || !holdsCast(centre)) return centre;
    constexpr int kSteps = 6;
    // Up to a quarter of the width across, and a tenth of the height up or down.
    const Vec2 grain = Vec2(half.x / 2, size / 5) / float(kSteps);
    Vec2 best = centre;
    auto fewest = faults;
    float nearest = 0;
    for (int across = -kSteps; across <= kSteps; ++across) {
        for (int upDown = -kSteps; upDown <= kSteps; ++upDown) {
            const Vec2 step = Vec2(across, upDown) * grain;
            const float distance = glm::length(step);
            if (step == Vec2(0) || (best != centre && distance >= nearest && fewest == 0)) continue;
            const Vec2 tried = centre + step;
            if (!holdsCast(tried) || !inside(tried) || (keepsSubject && !showsSubject(tried))) continue;
            const auto found = cutAt(tried);
            if (found < fewest || (found == fewest && found < faults && distance < nearest)) {
                best = tried;
                fewest = found;
                nearest = distance;
            }
        }
    }
    return best;
}

CommandPtr CameraController::DOMoveKeepingWhole(Vec3 destination, float duration, float coveredBelow, float around,
                                                Rect alsoWhole) {
    return Lazy(Bind([=, this] {
        // The view that the camera would have there, as it stands now.
        const Rect now = _camera->WorldRect();
        const Vec2 shift = Vec2(destination) - now.Center();
        Rect view{now.min + shift, now.max + shift};
        Rect cast{Vec2(destination) - Vec2(around), Vec2(destination) + Vec2(around)};
        if (alsoWhole.Width() > 0 && alsoWhole.Height() > 0)
            cast = {glm::min(cast.min, alsoWhole.min), glm::max(cast.max, alsoWhole.max)};
        // Whoever that view shows in part joins the cast, and the view that frames them may show another in part: a
        // few rounds settle it.
        for (int round = 0; round < 3; ++round) {
            Rect grown = cast;
            for (const Node* root : Scene::Roots()) {
                for (const Figure* figure : root->GetComponentsInChildren<Figure>()) {
                    if (!figure->GetNode().IsActiveInHierarchy() || IsOnScreenCanvas(figure->GetNode())) continue;
                    const Rect box = figure->WorldBounds();
                    if (view.Intersection(box).IsEmpty()) continue;
                    grown = {glm::min(grown.min, box.min), glm::max(grown.max, box.max)};
                }
            }
            if (round > 0 && grown.min == cast.min && grown.max == cast.max) break;
            cast = grown;
            const auto [size, centre] = GetFraming(destination, cast, coveredBelow);
            const Vec2 half(Screen::Aspect() * size, size);
            view = {centre - half, centre + half};
        }
        return DOFrame(destination, cast, duration, coveredBelow);
    }));
}

void CameraController::FixedUpdate() {
    if (!_followTargetData) return CheckNavigation();
    const Vec3 goal = _cameraData.GetChangedData(_followTargetData->GetTargetPosition());
    GetNode().SetPosition(Lerp(GetNode().Position(), goal, Time::kFixedDelta));
}

void CameraController::CheckNavigation() {
    if (!_blocker || !_popupManager) return;
    if (_blocker->IsBlocked().Value() || !_camera->GetNode().IsActiveInHierarchy() ||
        _popupManager->IsAnyPopupShown() || _isInHardTutorial()) {
        // Or a pinch that ended meanwhile would be taken up again with a jump.
        _lastZoomDelta = _lastZoomMoveDelta = 0;
        return;
    }
    const auto touches = _touchManager.GetTouches();
    if (_cameraData.IsZoomChangeable && !_isAutoZoomInProcess) Pinch(touches);
    if (Vec2(_cameraData.IsAxisChangeable) != Vec2(0) && !_isAutoMoveInProcess) Pan(touches);
}

void CameraController::Pinch(const std::vector<Touch>& touches) {
    const auto zoomTo = [this](float size) {
        SetCameraOrthographicSize(std::clamp(size, ZoomMinSize * ScreenCorrection(), ZoomMaxSize * ScreenCorrection()));
    };
    if (const float notches = Input::WheelNotches()) {
        zoomTo(CameraOrthographicSize() * std::pow(kZoomPerWheelNotch, notches));
    }
    if (touches.size() < 2) {
        _lastZoomDelta = _lastZoomMoveDelta = 0;
        return;
    }
    const float distance = glm::distance(touches[0].Position, touches[1].Position);
    _lastZoomMoveDelta = _lastZoomDelta <= 0.1f ? 0 : _lastZoomDelta - distance;
    _lastZoomDelta = distance;
    zoomTo(CameraOrthographicSize() + _lastZoomMoveDelta * Time::kFixedDelta);
}

void CameraController::Pan(const std::vector<Touch>& touches) {
    // A lift has no movement of its own, and must not brake the glide that it starts.
    if (!touches.empty() && touches.front().Phase != TouchPhase::Ended) {
        // In a phone's pixels, which the dead zone and the speed are tuned for: in a smaller window the same stroke
        // covers fewer pixels, and the world would lag behind the pointer.
        const Vec2 moved = touches.front().DeltaPosition * std::max(1.f, Canvas::kHeight / Screen::Height());
        _movementInertia = (moved - glm::clamp(moved, -kDeadZonePixels, kDeadZonePixels)) * InertiaCoefficient();
    }
    const Vec3 position = GetNode().Position();
    Vec3 step(0);
    if (IsCameraInside()) {
        step = _cameraData.GetChangedData(Vec3(TakeInertiaStep(), 0), Vec3(0));
    } else {
        _movementInertia = Vec2(0);
        step = (_cameraData.DefaultPosition - position) / 10.f * kPanGain;
    }
    if (glm::dot(step, step) >= 1e-10f) GetNode().SetPosition(position + step);
}

Vec2 CameraController::TakeInertiaStep() {
    if (std::abs(_lastZoomMoveDelta) > Screen::Width() / 60.f) return Vec2(0);
    if (std::max(std::abs(_movementInertia.x), std::abs(_movementInertia.y)) <= kRestingInertia) return Vec2(0);
    const Vec2 wanted = -_movementInertia * (Time::kFixedDelta * SpeedCoefficient() * kPanGain);
    // Each axis on its own. A step that would carry the view out ends on the edge and stops the glide there: thrown
    // away whole, it would leave a room that is barely wider than the view, as on a tablet, deaf to a brisk swipe.
    const Vec2 move(ReachInside({wanted.x, 0}).x, ReachInside({0, wanted.y}).y);
    if (move.x != wanted.x) _movementInertia.x = 0;
    if (move.y != wanted.y) _movementInertia.y = 0;
    _movementInertia *= 1 - Time::kFixedDelta;
    return move;
}

Vec2 CameraController::ReachInside(Vec2 move) const {
    if (IsCameraInside(move)) return move;
    // The view stands inside, and the outline may have any shape: close in on its edge by halves, to a hundredth of a
    // unit, the grain of the outline.
    float inside = 0;
    float outside = 1;
    for (int i = 0; i < 24 && (outside - inside) * glm::length(move) > 1 / kBoundariesAccuracy; ++i) {
        const float middle = (inside + outside) / 2;
        (IsCameraInside(move * middle) ? inside : outside) = middle;
    }
    return move * inside;
}

void CustomCameraController::SetCameraByLocation(GameLocation gameLocation) {
    if (!IsEnumMember(gameLocation)) throw std::out_of_range("gameLocation");
    Renderer::SetWorldLightEnabled(gameLocation != GameLocation::MergeCoreGame);
}

void CustomCameraController::CheckNavigation() {
    if (!_scene || _scene->hasAnyStartedStory() || _scene->isDecorPreviewScene()) return;
    if (!_scene->isShortEventGameplayOpen()) CameraController::CheckNavigation();
}

}  // namespace Tidewater
