#include "platform/hosted/crash_reports.h"

#include <mutex>

#include "platform/runtime/executor.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/profile.h"

namespace Platform {

// The writes reach the file one at a time, and one that a later write overtook leaves it as it is.
struct LocalCrashReportService::Writes {
    std::mutex mutex;
    uint64_t written = 0;

    void Write(uint64_t number, const std::string& file, const std::string& text) {
        const std::lock_guard lock(mutex);
        if (number <= written) return;
        ProfileFiles::Write(file, text);
        written = number;
    }
};

LocalCrashReportService::LocalCrashReportService(std::string name)
    : StandIn(std::move(name)), _writes(std::make_shared<Writes>()) {
    // The keys belong to a run: a new run starts with none, as the services do.
    SaveState(Json::Object());
    Log::OnLine().Subscribe(Bind([this](const LogLine& line) {
        if (line.level == LogLevel::Exception) FileReport(line.text);
    }));
}

LocalCrashReportService::~LocalCrashReportService() {
    // The last keys, after any write still under way.
    if (_isWriteScheduled || _writesStarted > 0)
        Guard([this] { _writes->Write(++_writesStarted, StateFile(Name()), MetaDataText()); });
}

void LocalCrashReportService::SetMetaData(const std::string& key, const std::string& value) {
    _metaData[key] = value;
    Json given = Json::Object();
    given.Set("key", key);
    given.Set("value", value);
    Journal("set metadata", std::move(given));
    // Keys change with every coin spent: the file is written once a frame, with the frame's last values.
    if (std::exchange(_isWriteScheduled, true)) return;
    Schedule::AtEndOfFrame(Bind([this] {
        _isWriteScheduled = false;
        StartWritingMetaData();
    }));
}

void LocalCrashReportService::StartWritingMetaData() {
    Executor::RunBeside([writes = _writes, number = ++_writesStarted, file = StateFile(Name()), text = MetaDataText()] {
        writes->Write(number, file, text);
    });
}

std::string LocalCrashReportService::MetaDataText() const {
    Json state = Json::Object();
    for (const auto& [name, text] : _metaData) state.Set(name, text);
    return state.Dump(2);
}

void LocalCrashReportService::FileReport(const std::string& text) {
    ++_reportCount;
    Json keys = Json::Object();
    for (const auto& [name, value] : _metaData) keys.Set(name, value);
    Json given = Json::Object();
    given.Set("text", text);
    given.Set("metadata", std::move(keys));
    Journal("crash report filed (simulated)", std::move(given));
}

}  // namespace Platform
