// The names under which to-do tasks and daily tasks are reported.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// clang-format off
namespace TaskAnalyticsUtil {

// The namespace for daily tasks below declares the same identifiers, so callers qualify them; with
// using-directives for both, a plain Key would be ambiguous.
inline constexpr const char* Key = "Task";

// The quoted text is separate from the enumerator, so renaming MainTaskStarted leaves "main task
// started" as it is. Task repeats the text of Key, and AllEvents returns it along with the other
// events.
NAMED_ENUM(EventAnalyticsText,
    Task ENUM_TEXT("Task"),
    MainTaskStarted ENUM_TEXT("main task started"),
    MainTaskCompleted ENUM_TEXT("main task completed"),
    SideTaskStarted ENUM_TEXT("side task started"),
    SideTaskCompleted ENUM_TEXT("side task completed"))

NAMED_ENUM(ParameterAnalyticsText,
    TaskId ENUM_TEXT("TaskId"),
    TaskNumber ENUM_TEXT("TaskNo"),
    TaskMainCount ENUM_TEXT("TaskMainCount"),
    TaskState ENUM_TEXT("TaskState"),
    TaskDuration ENUM_TEXT("TaskDuration"),
    ID ENUM_TEXT("id"),
    Index ENUM_TEXT("index"),
    Duration ENUM_TEXT("duration"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace TaskAnalyticsUtil

namespace DailyTaskAnalyticsUtil {

inline constexpr const char* Key = "DailyTask";

// Daily tasks have a single event, whereas to-do tasks have one for each start and completion, so
// the details are left to the parameters below.
NAMED_ENUM(EventAnalyticsText, DailyTask ENUM_TEXT("DailyTask"))

NAMED_ENUM(ParameterAnalyticsText,
    DailyTasksShown ENUM_TEXT("DailyTasksShown"),
    DailyTasksClaimed ENUM_TEXT("DailyTasksClaimed"),
    DailyTasksItemNotCompleted ENUM_TEXT("DailyTasksItemNotCompleted"),
    DailyTasksListShown ENUM_TEXT("DailyTasksListShown"),
    DailyTasksListClaimed ENUM_TEXT("DailyTasksListClaimed"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace DailyTaskAnalyticsUtil
// clang-format on

}  // namespace Tidewater
