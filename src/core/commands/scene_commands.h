// Commands on scene objects, and the component that is a command itself.
#pragma once

#include "core/commands/actions.h"
#include "platform/scene/template.h"

namespace Tidewater {

namespace CommonInstantiateToolHandler {

// Copies a node of the scene, or the node of a component.
inline Node& InstantiateObject(const Node& original, Node* parent) {
    return original.Clone(parent);
}
template <class T>
T& InstantiateObject(const T& original, Node* parent) {
    return original.GetNode().Clone(parent).template Require<T>();
}

}  // namespace CommonInstantiateToolHandler

// Makes an object from a named template, or copies one of the scene to that one's world position, and hands over its
// T. With the parent or the original gone it makes nothing.
template <class T>
class InstantiateCommand final : public Command {
public:
    InstantiateCommand(std::string templateName, Node* parent, Fn<void(T&)> callback)
        : _templateName(std::move(templateName)), _parent(parent), _hasParent(parent), _callback(std::move(callback)) {}
    InstantiateCommand(T& original, Node* parent, Fn<void(T&)> callback)
        : _original(original.GetNode()), _parent(parent), _hasParent(parent), _callback(std::move(callback)) {}

private:
    void Started() override {
        if (_hasParent && !_parent) return Complete();
        if (_original) {
            Node& copy = _original->Clone(_parent.Get());
            copy.SetPosition(_original->Position());
            _callback(copy.Require<T>());
        } else if (!_templateName.empty()) {
            _callback(Instantiate<T>(_templateName, _parent.Get()));
        }
        Complete();
    }

    std::string _templateName;
    Ref<Node> _original;
    Ref<Node> _parent;
    bool _hasParent;
    Fn<void(T&)> _callback;
};

class DestroyCommand final : public ActionCommand {
public:
    explicit DestroyCommand(Node& target);
};

class KeepAcrossScenesCommand final : public ActionCommand {
public:
    explicit KeepAcrossScenesCommand(Node& target);
};

// A component that is a command; AsCommand(component) puts it into a flow. If it dies while it runs, it completes.
// Unlike other commands, a cancelled one still calls its callbacks.
class SceneBehaviourCommand : public Component, public ICommand {
public:
    explicit SceneBehaviourCommand(int skipLevel = 0);

    // Readies the component for another run.
    void InitCommand(int skipLevel = 0);

    std::string ID() const override { return _id; }
    void StartCommand() override;
    void SetCompleteCallback(CompleteCallback callback) override;
    void CancelCommand() override { _isCanceled = true; }
    bool IsRunning() const override { return _commandImplementation->IsRunning(); }
    bool IsComplete() const override { return _commandImplementation->IsComplete(); }
    bool IsCanceled() const override { return _isCanceled; }
    bool IsSkipped() const override { return _skip.isSkipped; }
    int SkipLevel() const override { return _skip.level; }
    int SkippedLevel() const { return _skip.skippedLevel; }
    void TryActivateSkip(int skipLevel) override;
    bool TrySkip(int skipLevel, bool isForce = false) override;

protected:
    virtual void Started() = 0;
    // Completes, and then ends the component: it is disabled and its Refs and callbacks die. Its node stays.
    void Complete();
    // Completes, and the component lives on.
    void CompleteStep();

private:
    std::string _id;
    SkipState _skip;
    bool _isCanceled = false;
    std::shared_ptr<DummyCommand> _commandImplementation;
};

}  // namespace Tidewater
