#pragma once
// Calls into a subsystem that is not built yet go through a small interface owned by the folder
// that will implement it. Until the real class lands, a stand-in serves the interface and records
// what it was asked; `Served<I>` holds which object serves interface I. The stand-ins still in use
// are listed once in the start-up log and by the console's `stand-ins`.
//
// An interface's owner writes, beside the interface:
//     struct IMallScene { virtual ~IMallScene() = default; virtual ... = 0; };
//     class StandInMallScene : public IMallScene { ... records each call ... };
//     template <> inline IMallScene& Served<IMallScene>::StandIn() { static StandInMallScene s; return s; }
//     template <> inline const char* Served<IMallScene>::Name() { return "IMallScene"; }
// Callers use `Served<IMallScene>::Get()`. The real class calls `Served<IMallScene>::Install(this)`
// (and `Uninstall(this)` when it goes); tests install their own double the same way.
#include <string>
#include <vector>

namespace Vantor {

struct StandIns {
    struct Entry {
        std::string interfaceName;
        bool standIn = true;  // false once a real implementation has been installed
    };
    // Notes that `interfaceName` exists; `real` tells whether what serves it now is real.
    static void Note(const std::string& interfaceName, bool real);
    // Every interface noted so far, sorted by name.
    static std::vector<Entry> List();
    // The interfaces still served by a stand-in, one per line ("" when none).
    static std::string Describe();
    // Logs Describe() once per process (the start-up calls it).
    static void LogOnce();
    static void ResetForTests();
};

template <class I>
class Served {
public:
    static I& Get() {
        if (current_) return *current_;
        Note(false);
        return StandIn();
    }
    static bool IsStandIn() { return current_ == nullptr; }
    static void Install(I* impl) {
        current_ = impl;
        Note(impl != nullptr);
    }
    // Leaves the slot only if `impl` still holds it (a newer object may have replaced it).
    static void Uninstall(I* impl) {
        if (current_ == impl) Install(nullptr);
    }
    // Declares the interface to the list without calling it (registration functions do this).
    static void Declare() { Note(current_ != nullptr); }

    // Provided by the interface's owner.
    static I& StandIn();
    static const char* Name();

private:
    static void Note(bool real) { StandIns::Note(Name(), real); }
    static inline I* current_ = nullptr;
};

}  // namespace Vantor
