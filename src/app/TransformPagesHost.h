#pragma once

class Document;

// What the transformation and arrangement pages of the parameter pages ask of
// the main window (the transform menu gives it when it makes them).
class TransformPagesHost {
public:
    virtual ~TransformPagesHost() = default;

    // The document of the active document window; null when none is open.
    virtual Document* activeDocument() const = 0;
    // The same for a command the user gave: when none is open, the user is
    // told so and null is returned.
    virtual Document* documentForCommand() = 0;
    // An apply of the transformation page answered No: the modules go back to
    // their first state.
    virtual void declined() = 0;
};
