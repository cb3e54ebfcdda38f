/*
 * Mirrors the task manager's slots in rows of text. A change event refreshes the open rows; a row
 * whose remaining amount reaches zero leaves the open state for good, and a routine sweeps it with
 * sparks and strikes its text out. The board behind the rows is chosen by how many of them are
 * taken up.
 */
#include "level_ui/hud/tasks_panel.h"

#include "data/audio/audio_manager.h"
#include "data/task_type.h"
#include "engine/core/unicode.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "framework/app_timer.h"
#include "level_ui/task_text.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr char32_t kStroke = U'\u0336';
constexpr float kSweepSpeed = 300;

}  // namespace

std::string TasksPanel::GetStrikethroughText(std::string_view text) {
    // One stroke leads and another follows each code point: "ab" becomes stroke, a, stroke, b,
    // stroke. Decoding first keeps the strokes from landing inside a multibyte character.
    std::u32string struck(1, kStroke);
    for (const char32_t character : DecodeUtf8(text)) struck += {character, kStroke};
    return EncodeUtf8(struck);
}

void TasksPanel::Start() {
    TaskManager::I().event_taskChanged.Add(Bind(this, &TasksPanel::UpdateTasks));

    // The level may have been loaded already.
    UpdateTasks();
}

void TasksPanel::UpdateTasks() {
    TaskManager& tasks = TaskManager::I();
    std::size_t rowsInUse = 0;
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        Row& row = rows[slot];
        const bool hasTask = tasks.taskType.at(slot) != ToNumber(TaskType::NONE);
        row.text->Object().Parent()->SetActive(hasTask);
        // Counts up to the last used slot, gaps included: tasks in slots 0 and 2 need the board
        // for three.
        if (hasTask) rowsInUse = slot + 1;
        // A row being swept or already struck out must keep its text and not be completed twice.
        if (!hasTask || row.state != Row::State::Open) continue;

        const int remaining = std::max(0, tasks.taskAmount[slot] - tasks.taskHaveAmount[slot]);
        row.text->SetText(TaskText(tasks.taskType[slot], remaining));
        row.text->color = colorNotSolve;
        if (remaining > 0) continue;

        // With nothing asked any more, the task stays done when the wallet runs low again.
        tasks.taskAmount[slot] = 0;
        row.icon->SetSprite("task_solved");
        StartRoutine(IE_AnimTaskEnd(slot));
        AudioManager::I().PlaySound(AudioClipId::sound_task_completed);
    }
    ShowBoardFor(rowsInUse);
}

void TasksPanel::ShowBoardFor(std::size_t rowCount) {
    for (std::size_t index = 0; index < boards.size(); ++index) {
        boards[index]->SetActive(index + 1 == rowCount);
        if (boards[index]->IsActive()) list->localPosition = boards[index]->localPosition;
    }
}

Routine TasksPanel::IE_AnimTaskEnd(std::size_t index) {
    // The reference lives across frames, so the rows must not be resized while a sweep runs.
    Row& row = rows[index];
    row.state = Row::State::Sweeping;

    const Vec3 start = row.text->Object().localPosition;
    const float reach = row.text->Style().box.x / 2;
    SceneObject& sweep = row.endEffect->Object();
    sweep.localPosition = {start.x, start.y, sweep.localPosition.z};
    sweep.SetActive(true);
    row.endEffect->Play();

    for (float travelled = 0; row.endEffect->IsPlaying();
         travelled += kSweepSpeed * AppTimer::I().guiDTime()) {
        // A box 200 wide gives a reach of 100: the sparks go out and back, 200 in all, in two
        // thirds of a second.
        sweep.localPosition.x = start.x + PingPong(travelled, reach);
        if (travelled >= 2 * reach) row.endEffect->Stop();
        co_await NextFrame{};
    }

    row.state = Row::State::Finished;
    row.text->SetText(GetStrikethroughText(row.text->GetText()));
    row.text->color = colorSolve;
}

}  // namespace hearthward
