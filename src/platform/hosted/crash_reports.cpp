#include "platform/hosted/crash_reports.h"

#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"

namespace Platform {

LocalCrashReportService::LocalCrashReportService(std::string name) : StandIn(std::move(name)) {
    // The keys belong to a run: a new run starts with none, as the services do.
    SaveState(Json::Object());
    Log::OnLine().Subscribe(Bind([this](const LogLine& line) {
        if (line.level == LogLevel::Exception) FileReport(line.text);
    }));
}

LocalCrashReportService::~LocalCrashReportService() {
    if (_isWriteScheduled) Guard([this] { WriteMetaData(); });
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
        WriteMetaData();
    }));
}

void LocalCrashReportService::WriteMetaData() const {
    Json state = Json::Object();
    for (const auto& [name, text] : _metaData) state.Set(name, text);
    SaveState(state);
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
