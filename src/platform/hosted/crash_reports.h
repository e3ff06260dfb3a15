// The crash-report services: the game engine maker's and the cloud back end's. Each keeps a few keys of metadata that
// travel with every report it files, and files a report for each exception that the frame loop caught. The local
// stand-ins keep the keys in hosted/<name>.json and journal every change and every report (simulated).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/hosted/stand_in.h"

namespace Platform {

class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;

    // A key set again replaces its value.
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
};

class LocalCrashReportService : public StandIn, public ICrashReportService {
public:
    ~LocalCrashReportService() override;

    void SetMetaData(const std::string& key, const std::string& value) override;
    const std::map<std::string, std::string>& MetaData() const { return _metaData; }
    // Reports filed in this run.
    int ReportCount() const { return _reportCount; }

protected:
    explicit LocalCrashReportService(std::string name);

private:
    struct Writes;

    void FileReport(const std::string& text);
    // On a worker, beside the frames: in a window every write waits for the disk.
    void StartWritingMetaData();
    std::string MetaDataText() const;

    std::map<std::string, std::string> _metaData;
    int _reportCount = 0;
    // Whether the keys are to be written at the end of this frame.
    bool _isWriteScheduled = false;
    std::shared_ptr<Writes> _writes;
    uint64_t _writesStarted = 0;
};

// The engine's crash reports, which hold the user metadata.
class LocalEngineCrashReports final : public LocalCrashReportService {
public:
    LocalEngineCrashReports() : LocalCrashReportService("EngineCrashReports") {}
};

// The cloud back end's crash reports, which hold custom keys.
class LocalCloudCrashReports final : public LocalCrashReportService {
public:
    LocalCloudCrashReports() : LocalCrashReportService("CloudCrashReports") {}
};

}  // namespace Platform
