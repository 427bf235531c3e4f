#pragma once

#include "EditorWiring.h"

#include "vector/page/EditorHost.h"

#include <memory>

// The window's editor host: each call forwarded to the window's object that
// does it; the editor page built is wired by the editor's wiring.
std::unique_ptr<EditorHost> makeWindowEditorHost(const EditorWiring::Parts& parts, EditorWiring& wiring);
