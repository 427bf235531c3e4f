#pragma once

#include <QString>

// What the program writes under its own folder stays in it. A file or folder
// of the program folder may be a link; writing through one that leads outside
// the program folder would change a file the program never made (a link
// standing for the preferences could make start-up overwrite any file of the
// user's). The file writers of the system (textfile, savefile, file copies,
// SafeZip) ask mayWrite() before they write: a path under the program folder
// whose resolved place (every link on the way followed) lies outside it is
// refused with the reason. A link that stays inside is written through as
// before; a path outside the program folder (a folder the user chose) is not
// this guard's concern.
namespace programfolder {

// The program folder to guard, once it is known (start-up). Empty: none.
void setGuarded(const QString& programFolder);
QString guarded();

// True when the path lies under the guarded folder but, followed through its
// links, leads outside it (a link that leads nowhere counts as outside).
bool leadsOutside(const QString& path);

// False, with the reason in words, when writing the path would leave the
// program folder through a link.
bool mayWrite(const QString& path, QString* reason = nullptr);

// The interface language's words for the refusal ("…: " followed by where the
// link leads), set with the language's texts.
void setText(const QString& linkLeadsOutside);

} // namespace programfolder
