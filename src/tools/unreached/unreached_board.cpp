/*
 * Gives board cells, a path follower, a hold button, a balloon item and a picture effect their
 * behaviour. FlyingThingItem drives the CustomPathFollower on its own node, if there is one: it
 * switches the follower off while appearing or hiding, and starts it from distance 0 once the
 * balloon has appeared. The follower reads its place from a PathCreator and finds it again when
 * that path is redrawn. The cells, the hold button and the picture effect work apart from these.
 */
#include "tools/unreached/unreached_board.h"

#include <cmath>

#include "board/engine/units/mergeable.h"
#include "core/commands/flow.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/bitmap.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(ClassicMergerDefaultUnitFrame);
REGISTER_COMPONENT(ClassicMergerDreamUnitFrame);
REGISTER_COMPONENT(PathCreator);
REGISTER_COMPONENT(CustomPathFollower);
REGISTER_COMPONENT(TapAndHoldButton);
REGISTER_COMPONENT(FlyingThingItem);
REGISTER_COMPONENT(DistortionEffect);
namespace Package {
REGISTER_COMPONENT(DecorHud);
}  // namespace Package

void ClassicMergerUnitFrame::Awake() {
    MergeFrame::Awake();
    _defaultLook = &Require("Default");
    _goldenLook = &Require("Golden");
    _spot = &Require<Image>("Spot");
    _goldenSpot = &Require<Image>("Golden/Spot");
}

void ClassicMergerUnitFrame::OnEnable() {
    MergeFrame::OnEnable();
    RuntimeProperties.Subscribe(Bind(&ClassicMergerUnitFrame::UpdateGoldenLook));
    // Properties may change while the cell is disabled and unsubscribed, so the look is worked out
    // afresh here and not only on the next change.
    UpdateGoldenLook();
}

void ClassicMergerUnitFrame::OnDisable() {
    RuntimeProperties.UnsubscribeAll(*this);
    MergeFrame::OnDisable();
}

void ClassicMergerUnitFrame::UpdateGoldenLook() {
    const bool isGolden = std::ranges::any_of(RuntimeProperties, [](const std::shared_ptr<FrameProperty>& property) {
        return dynamic_cast<const GoldenRowFrameProperty*>(property.get()) != nullptr;
    });
    _goldenLook->SetActive(isGolden);
    _defaultLook->SetActive(!isGolden);
}

void ClassicMergerUnitFrame::SpotSpriteState(bool isEnabled) {
    _spot->SetEnabled(isEnabled);
}

void ClassicMergerDefaultUnitFrame::Load(const Json& properties) {
    ReadProperty(properties, "defaultSpot", _defaultSpot);
}

void ClassicMergerDefaultUnitFrame::Init(const std::string& roomName) {
    _spot->SetSprite(_defaultSpot);
    const bool isFirstRoom = roomName == EnumName(RoomNameUtil::RoomsName().front());
    Require("FirstRoomView").SetActive(isFirstRoom);
    Require("OtherRoomView").SetActive(!isFirstRoom);
    if (!isFirstRoom) Require("Selection").SetActive(false);
}

void ClassicMergerDreamUnitFrame::Load(const Json& properties) {
    ReadProperty(properties, "spots", _spots);
    ReadProperty(properties, "goldenSpots", _goldenSpots);
}

void ClassicMergerDreamUnitFrame::SetCoordinates(Vec2i coordinates) {
    ClassicMergerUnitFrame::SetCoordinates(coordinates);
    // Neighbours differ by one in the sum and so get different sprites: (2, 2) gives 0, (2, 3)
    // gives 1. The sum must not be negative, since C++ keeps the sign of a remainder. A sprite
    // list is used only when it holds exactly two names.
    const size_t square = static_cast<size_t>((coordinates.x + coordinates.y) % 2);
    if (_spots.size() == 2) _spot->SetSprite(_spots[square]);
    if (_goldenSpots.size() == 2) _goldenSpot->SetSprite(_goldenSpots[square]);
}

Sequence ClassicMergerDreamUnitFrame::MergeSequence(Mergeable& sourceUnit, Mergeable& donorUnit) {
    Node &source = sourceUnit.View(), &donor = donorUnit.View();
    Vec3 sourcePosition = source.LocalPosition(), donorPosition = donor.LocalPosition();
    // The units start on either side of x = 0 and close in together: a deviation of 30 puts the
    // source at 10 and the donor at -10. The joined tweens run alongside the appended one, so the
    // whole takes 0.2 seconds, not 0.8.
    sourcePosition.x = sourceUnit.PositionDeviation() / 3;
    donorPosition.x = -donorUnit.PositionDeviation() / 3;
    source.SetLocalPosition(sourcePosition);
    donor.SetLocalPosition(donorPosition);
    Sequence sequence(*this);
    sequence.Append(Tweens::LocalMoveX(source, 0, 0.2f).SetEase(Ease::InBack));
    sequence.Join(Tweens::LocalMoveX(donor, 0, 0.2f).SetEase(Ease::InBack));
    sequence.Join(Tweens::Scale(source, sourceUnit.UnitInitialSize, 0.2f));
    sequence.Join(Tweens::Scale(donor, donorUnit.UnitInitialSize, 0.2f));
    return sequence;
}

void PathCreator::Load(const Json& properties) {
    std::vector<Vec2> points;
    if (ReadProperty(properties, "points", points)) _path = MotionPath(points);
}

void PathCreator::SetPoints(const std::vector<Vec2>& points) {
    // The path is replaced before the call, because followers measure the new path inside their
    // handler.
    _path = MotionPath(points);
    _onPathChanged.Invoke();
}

void CustomPathFollower::Load(const Json& properties) {
    ReadProperty(properties, "path", _pathName);
    ReadProperty(properties, "speed", Speed);
    ReadProperty(properties, "endOfPath", EndOfPathInstruction);
    ReadProperty(properties, "rotate", IsRotating);
}

// The nearest node of that path, looking from the follower up through its parents.
void CustomPathFollower::Awake() {
    if (_pathName.empty()) return;
    // A node of the right name without a PathCreator does not end the search; it goes on from the
    // next parent.
    for (const Node* from = &GetNode(); from && !_pathCreator; from = from->Parent()) {
        if (Node* found = from->Find(_pathName)) _pathCreator = found->GetComponent<PathCreator>();
    }
    if (!_pathCreator) throw std::runtime_error(GetNode().Path() + " finds no path " + _pathName);
}

void CustomPathFollower::Start() {
    if (_pathCreator) _pathCreator->OnPathChanged().Subscribe(Bind(&CustomPathFollower::OnPathChanged));
}

void CustomPathFollower::OnPathChanged() {
    // The old distance was measured along the old path, so it is taken anew from the point nearest
    // to the node. Otherwise the node could jump far along the new path.
    _distanceTravelled = _pathCreator->Path().ClosestDistance(Vec2(GetNode().Position()));
}

void CustomPathFollower::Update() {
    if (!_pathCreator) return;
    const MotionPath& path = _pathCreator->Path();
    // The distance is not wrapped or limited here; EndOfPathInstruction settles what happens past
    // the end. At speed 5 a frame of 0.02 seconds adds 0.1.
    _distanceTravelled += Speed * Time::Delta();
    GetNode().SetPosition(path.PointAt(_distanceTravelled, EndOfPathInstruction));
    if (IsRotating) GetNode().SetRotation(path.RotationAt(_distanceTravelled, EndOfPathInstruction));
}

void Package::DecorHud::Init(Vec2 imageSize) {
    Require("TapArea").SetSize(imageSize);
}

void Package::DecorHud::SetTapAreaActive(bool setActive) {
    Require("TapArea").SetActive(setActive);
}

void TapAndHoldButton::Load(const Json& properties) {
    ReadProperty(properties, "holdTime", _holdTime);
}

void TapAndHoldButton::SetTouchAreaSize(Vec2 bounds) {
    Node& image = Require("Image");
    // The world scale is divided out of the size: bounds of 100 at scale 2 give a size of 50. A
    // scale of 0 gives 0 instead of a division by zero.
    const Vec2 scale = image.WorldScale();
    image.SetSize(Vec2(scale.x != 0 ? bounds.x / scale.x : 0, scale.y != 0 ? bounds.y / scale.y : 0));
}

void TapAndHoldButton::OnPointerDown(const PointerEvent&) {
    _downTime = Time::Now();
}

// Also when a drag takes the finger over or the finger leaves for good: input has no separate leaving.
void TapAndHoldButton::OnPointerUp(const PointerEvent&) {
    _downTime.reset();
}

void TapAndHoldButton::Update() {
    if (!_downTime || Time::Now() - *_downTime < _holdTime) return;
    // Cleared before the listeners run, so one press fires once, however long it lasts. With a
    // hold time of 1, a press at 10.0 fires in the first frame at 11.0 or later, and a release at
    // 10.6 cancels it.
    _downTime.reset();
    OnTapAndHold.Invoke();
}

void FlyingThingItem::Awake() {
    _follower = GetNode().GetComponent<CustomPathFollower>();
    _animator = GetNode().GetComponent<Animator>();
    _balloon = &Require<Figure>("Balloon");
    _button = &Require<Button>("Button");
}

void FlyingThingItem::StopMoving() {
    if (_follower) _follower->SetEnabled(false);
    if (_animator) _animator->SetEnabled(false);
}

void FlyingThingItem::Init(Callback buttonPressedAction, Callback onFlyingThingWasDestroyedAction) {
    Dispose();
    _buttonPressedAction = std::move(buttonPressedAction);
    _onDestroyedAction = std::move(onFlyingThingWasDestroyedAction);
    _button->SetOnClick(Bind(&FlyingThingItem::OnPressed));
}

void FlyingThingItem::Show() {
    // A running follower would overwrite the starting position set below, so it stays off until
    // the balloon has appeared.
    StopMoving();
    GetNode().SetLocalScale(0);
    SetActive(true);
    GetNode().SetLocalPosition(Vec3(0, -250, 0));
    _isAnimationPlaying = true;
    _balloon->Play("balloons_appearing_animation", false, Bind([this] {
                       _isAnimationPlaying = false;
                       if (_follower) {
                           // Sets the distance back to 0, so a new showing does not go on from
                           // where the last one ended.
                           _follower->Init();
                           _follower->SetEnabled(true);
                       }
                       if (_animator) _animator->SetEnabled(true);
                       _balloon->Play("balloons_loop", true);
                   }));
    StartFlow(Consecutive({OneFrame(), Action(Bind([this] { GetNode().SetLocalScale(1); }))}));
}

void FlyingThingItem::OnPressed() {
    _buttonPressedAction();
    Hide();
}

void FlyingThingItem::Hide() {
    StopMoving();
    GetNode().SetLocalScale(1);
    // The item is deactivated only when the shrinking ends, so for those 0.25 seconds OnDestroy
    // still finds it active.
    Tweens::Scale(GetNode(), 0, 0.25f).SetEase(Ease::InBack).OnComplete(Bind([this] { SetActive(false); }));
}

void FlyingThingItem::HideWithAnimation() {
    StopMoving();
    _isAnimationPlaying = true;
    _balloon->Play("balloons_fall_animation", false, Bind([this] {
                       _isAnimationPlaying = false;
                       SetActive(false);
                   }));
}

void FlyingThingItem::Dispose() {
    SetActive(false);
    _button->OnClick.Clear();
    StopMoving();
}

void FlyingThingItem::OnDestroy() {
    // An item that has finished hiding or was disposed of is inactive and goes without a report;
    // one destroyed while still active reports it.
    if (GetNode().IsActiveSelf()) _onDestroyedAction();
}

void DistortionEffect::Load(const Json& properties) {
    ReadProperty(properties, "strength", _strength);
    ReadProperty(properties, "wavelength", _wavelength);
    ReadProperty(properties, "phase", _phase);
}

void DistortionEffect::OnRenderImage(const Bitmap& source, Bitmap& destination) {
    destination = Bitmap(source.width, source.height);
    constexpr float kTurn = 6.2831853f;
    for (int y = 0; y < source.height; ++y) {
        // Each row shifts as a whole. With strength 4, wavelength 48 and phase 0, row 12 is a
        // quarter turn in and reads 4 pixels to the right, while row 36 reads 4 to the left. A
        // wavelength of 0 or less turns the wave off and avoids the division.
        const float shift = _wavelength > 0 ? _strength * std::sin((y / _wavelength + _phase) * kTurn) : 0;
        for (int x = 0; x < source.width; ++x) {
            // Columns past an edge repeat the edge pixel: with a shift of 4 in a picture 100 wide,
            // column 98 asks for 102 and gets 99.
            const int from = std::clamp(static_cast<int>(std::lround(x + shift)), 0, source.width - 1);
            destination.At(x, y) = source.At(from, y);
        }
    }
}

}  // namespace Tidewater
