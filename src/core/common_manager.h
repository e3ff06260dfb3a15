// The base of the managers that wrap an outside service, which must be started before it can be used.
#pragma once

#include <vector>

#include "core/logger.h"
#include "core/time/async_task.h"

namespace Tidewater {

class ICommonManager {
public:
    virtual ~ICommonManager() = default;
    virtual bool IsInitialize() const = 0;
    virtual bool IsOnInitializeProcess() const = 0;
    // At once when the service is ready, and otherwise as soon as it is.
    virtual void CallOnInit(Callback action) = 0;
};

// ICommonManager is a virtual base, so that a manager's own interface can derive from it too.
class CommonManager : public Object, public virtual ICommonManager {
public:
    bool IsInitialize() const override { return _isInitialize; }
    bool IsOnInitializeProcess() const override { return _isOnInitializeProcess; }
    void CallOnInit(Callback action) override;

    // Ends with true when this call started the service.
    virtual AsyncResult<bool> Initialize() = 0;
    virtual void Dispose() { _isInitialize = false; }

protected:
    explicit CommonManager(std::string_view className) : DebugLogUtil(className) {}

    static AsyncResult<bool> FinishedWith(bool result);

    void BeginInitialize() { _isOnInitializeProcess = true; }
    void AbortInitialize() { _isOnInitializeProcess = false; }
    // Marks the service ready and runs the queued actions, once.
    void CompleteInitialize();

    ConsoleOutDebugLogUtil DebugLogUtil;

private:
    bool _isInitialize = false;
    bool _isOnInitializeProcess = false;
    std::vector<Callback> _onInitActions;
};

}  // namespace Tidewater
