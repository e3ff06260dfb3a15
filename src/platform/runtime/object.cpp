/*
 * Counts the holders of each token's flag by hand, in a plain int, and gives an object two such
 * flags: one for its whole existence, one for its present life. Retiring lowers both; a new life
 * replaces only the second.
 */
#include "platform/runtime/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/runtime/fn.h"

namespace Platform {
namespace {

int liveObjects = 0;

}  // namespace

Token::~Token() {
    if (_state && --_state->holders == 0) delete _state;
}

Token Token::Create() {
    Token token;
    token._state = new State;
    return token;
}

void Token::Expire() {
    if (_state) _state->alive = false;
}

Object::Object() : _existence(Token::Create()), _life(Token::Create()) {
    ++liveObjects;
}

Object::~Object() {
    Retire();
    --liveObjects;
}

void Object::BeginNewLife() {
    _life.Expire();
    // A retired object gets no new life, so a Ref made to it afterwards still reads as null.
    if (IsAlive()) _life = Token::Create();
}

void Object::Retire() {
    _existence.Expire();
    _life.Expire();
}

int Object::LiveCount() {
    return liveObjects;
}

const Token& ImmortalToken() {
    static const Token token = Token::Create();
    return token;
}

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Searching back from the first '<' leaves scopes inside template arguments alone:
    // "A::Box<B::C>" gives "Box<B::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowDeadReference(const std::type_info& type) {
    throw std::logic_error("Use of a null or dead reference: " + TypeName(type));
}

}  // namespace Platform
