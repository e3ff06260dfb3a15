/*
 * Merges and feedings are settled here against the shared BoardSession, with each step reading
 * what earlier ones left on the board. OnMergeComplete hands the donor back with a callback that
 * may spawn a bubble, a star and pass experience, then updates the board, opens boxes, saves and
 * selects. The spawns look for the nearest empty cell and do nothing when there is none. OnPreyFed
 * takes a shorter path with no donor and no spawns.
 */
#include "scenes/board/merge_flow.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/merge_sound_manager.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/bubbles/bubbling_manager.h"
#include "board/gameplay/drops/ftue_drop_manager.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/rules/box_layers_manager.h"
#include "board/gameplay/rules/keystone_board_manager.h"
#include "core/commands/flow.h"
#include "economy/levels/gameplay_progress_report.h"
#include "hud/screen/hud_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/runtime/random.h"
#include "scenes/board/board_session.h"
#include "scenes/board/board_units_flow.h"
#include "scenes/board/generator_flow.h"
#include "tutorials/board/board_step_controller.h"
#include "ui/sound/sound.h"

namespace Tidewater {

// The increase and the decrease use the same key and run in sequence around the merge, so input
// comes back only once the merge command has finished.
void MergeFlow::PlayMerge(CommandPtr merge) {
    ICustomBlocker& blocker = _session.game.hud.Blocker();
    StartFlow(Consecutive(
        {blocker.Increase("MergeController", true), std::move(merge), blocker.Decrease("MergeController", true)}));
}

void MergeFlow::OnMergeComplete(Mergeable& source, Mergeable& donor) {
    // A result that fills the donor's cell may use itself up doing so. What does not need the unit goes on without it.
    const Ref<KeystoneUnit> result = dynamic_cast<KeystoneUnit&>(source);
    // Cell, type and level are read before anything else happens, because the boxes and the unlock
    // record below need them even if the unit has gone by then.
    const Frame& frame = *source.GetFrame();
    const UnitType type = source.Data().UnitType;
    const int level = source.Data().Level;

    _session.hints->ResetHint();
    _session.ftueDrops->OnUnitMerge(source, donor);
    // Each of the three looks up the nearest empty cell for itself, so a cell filled by one is not
    // offered to the next, and on a nearly full board the earlier ones win.
    const auto spawn = [this, result] {
        TryGenerateBubble(*result);
        TryGenerateStar(*result);
        TryGenerateBattlePassXp(*result);
    };
    _session.units->ReturnUnitAndThen(donor, Bind(spawn), true);
    _session.board->OnBoardStateChange();
    _session.mergeSound->CheckMergeSound();
    _session.boxes->TryRemoveNearBoxes(frame);
    _session.game.lastUnlockedElements.TryIncreaseLastUnlockedLevel(type, level);
    // The reference is tested again for each use from here on, since any call in between may have
    // used the unit up; SaveAndSelect gets null in that case.
    if (result) _session.events->OnMergeCompleteLocal.Invoke(*result);
    _session.units->SaveAndSelect(result.Get());
    if (result) _session.generators->OnGeneratorStateChanged(DropType::EmptyCell, *result);
}

void MergeFlow::OnPreyFed(Mergeable& preyUnit) {
    // The reference is taken before the event goes out, so that a listener that removes the unit
    // leaves null for SaveAndSelect.
    const Ref<KeystoneUnit> fed = dynamic_cast<KeystoneUnit&>(preyUnit);
    _session.board->OnBoardStateChange();
    _session.events->OnMergeCompleteLocal.Invoke(preyUnit);
    _session.units->SaveAndSelect(fed.Get());
}

void MergeFlow::TryGenerateBubble(const KeystoneUnit& source) {
    Frame* frame = GetSpawnFrame(source);
    if (!frame) return;
    // Several reasons may apply, but only the first is passed on, so one merge makes at most one
    // bubble.
    const std::vector<BubblingReason> reasons = _session.bubblingRules->GetGenerateBubbleReasons(source.Data());
    if (reasons.empty()) return;
    _session.units->TryDropUnit(_session.bubbling->TryGenerateBubble(source.Data(), *frame, reasons.front()),
                                source.GetNode().Position());
    _session.game.progressReport.AddReport(GameplayProgressEvent::BubblesGenerated);
    if (_session.visit.settings.IsDefaultGame()) StartFlow(_session.tutorials->TryStartBubbleTutorial());
}

void MergeFlow::TryGenerateStar(const KeystoneUnit& source) {
    const Frame* frame = GetSpawnFrame(source);
    // XpDrop counts from one and unit levels from zero: a drop of 3 gives a star of level 2, and a
    // drop of 0 gives none.
    if (frame && source.Element().XpDrop >= 1) Spawn(UnitType::Star, source.Element().XpDrop - 1, *frame, source);
}

void MergeFlow::TryGenerateBattlePassXp(const KeystoneUnit& source) {
    IBattlePassManager& pass = _session.game.battlePass;
    const BattlePassSettingsData& season = pass.Data().SettingsData;
    const Frame* frame = GetSpawnFrame(source);
    // The season's value is a threshold on a 0 to 100 scale, so a higher one makes the drop
    // likelier. The draw is made on each call, even when the pass turns out to be inactive or
    // completed.
    const bool isDrawn = Random::Range(0, 100) <= season.XpDropSignificance();
    if (!frame || !isDrawn || !pass.ActivationManager().IsActive() || pass.ProgressManager().IsCompleted().Value())
        return;
    if (_session.visit.settings.IsIgnoreBattlePassXpDrop(source.Data().UnitType)) return;
    Spawn(season.Index() == 2 ? UnitType::BattlePass2XP : UnitType::BattlePassXP, 0, *frame, source);
    _session.game.sound.PlaySfx(SfxText::DropElementFromGenerator);
}

// Null means that the board has no empty cell, so callers must check. The source has to be
// standing on a cell itself.
Frame* MergeFlow::GetSpawnFrame(const KeystoneUnit& source) const {
    return _session.matrix->GetNearestEmptyFrame(*source.GetFrame());
}

// The new unit belongs to the given cell from the start; the drop only shows it coming from where
// the source stands.
void MergeFlow::Spawn(UnitType unitType, int level, const Frame& frame, const KeystoneUnit& source) {
    KeystoneUnit* unit =
        _session.units->Place(std::make_shared<MergeableStorableData>(unitType, level, frame.UniqueId()));
    _session.units->TryDropUnit(unit, source.GetNode().Position());
    _session.tutorials->TryStartStarMergeTutorial();
}

}  // namespace Tidewater
