#pragma once

#include <QStringList>

#include <initializer_list>

// A hook of an area (a std::function another area or the main window sets) and
// whether it is set, so that an object holding hooks can name those left unset.
struct HookEntry {
    const char* name;
    bool set;
};
#define VORN_HOOK(member) HookEntry{#member, bool(member)}

// "owner::name" for each entry left unset.
inline QStringList unsetHookNames(const char* owner, std::initializer_list<HookEntry> entries)
{
    QStringList unset;
    for (const HookEntry& entry : entries)
        if (!entry.set)
            unset.append(QLatin1String(owner) + QLatin1String("::") + QLatin1String(entry.name));
    return unset;
}
