#pragma once
// A seam: a function that code of a lower folder calls and that a higher folder, or a test, puts
// in. A seam with nothing in it never does nothing silently: the call runs the stand-in row of a
// part not installed, naming the seam, and gives the caller what it gets when the part has nothing
// to do: the value's default (nothing, false, 0, null, an empty order), or the fallback the call
// site gives. The frame's parts (FrameParts) are called through CallPart; the static hooks of the
// screens are Seam objects, which list themselves so that a test can see every one installed.
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

// The stand-in row of a part not installed, naming the part.
void RunPartNotInstalled(const char* name);

// The part called with the arguments; when none is installed, the stand-in and the value's default.
template <class R, class... P, class... A> R CallPart(R (*part)(P...), const char* name, A&&... args) {
    if (part) return part(std::forward<A>(args)...);
    RunPartNotInstalled(name);
    if constexpr (!std::is_void_v<R>) return R{};
}

// The same, with the value the caller gets when none is installed.
template <class R, class... P, class... A>
R CallPartOr(std::type_identity_t<R> fallback, R (*part)(P...), const char* name, A&&... args) {
    if (part) return part(std::forward<A>(args)...);
    RunPartNotInstalled(name);
    return fallback;
}

// What every Seam shares, whatever its function's type: its name, what it is built with and what
// is in it now. Seams live as long as the program (static members); each lists itself when made.
class SeamBase {
public:
    using AnyFunction = void (*)();
    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    const char* GetName() const { return m_name; }
    bool IsInstalled() const { return m_function != nullptr; }
    // Back to what the seam is built with (null for a seam that only a higher folder fills).
    void Reset() { m_function = m_builtIn; }
    // For tests that take every seam out and put it back: what is in it, type-erased.
    AnyFunction GetAny() const { return m_function; }
    void SetAny(AnyFunction function) { m_function = function; }

protected:
    SeamBase(const char* name, AnyFunction builtIn);
    ~SeamBase();

    AnyFunction m_function;

private:
    const char* m_name;
    AnyFunction m_builtIn;
};

// Every seam the program has made, in the order made.
std::span<SeamBase* const> GetSeams();

template <class Function> class Seam;

template <class R, class... P> class Seam<R (*)(P...)> : public SeamBase {
public:
    using Function = R (*)(P...);
    explicit Seam(const char* name, Function builtIn = nullptr)
        : SeamBase(name, reinterpret_cast<AnyFunction>(builtIn)) {}

    Seam& operator=(Function function) {
        m_function = reinterpret_cast<AnyFunction>(function);
        return *this;
    }
    operator Function() const { return reinterpret_cast<Function>(m_function); }

    // Calls what is installed; else the stand-in and the value's default.
    template <class... A> R operator()(A&&... args) const {
        return CallPart(Function(*this), GetName(), std::forward<A>(args)...);
    }
    // The same, with the value the caller gets when none is installed.
    template <class Fallback, class... A> R CallOr(Fallback&& fallback, A&&... args) const {
        return CallPartOr(std::forward<Fallback>(fallback), Function(*this), GetName(), std::forward<A>(args)...);
    }
};
