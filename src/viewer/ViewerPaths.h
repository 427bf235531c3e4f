#pragma once

#include <QString>

namespace pellimar {

class ViewerTexts;


// The viewer's data files, all under one data root: the glossary words
// (sourcecus/index.txt), the shield texts (sourcecus/ecus.txt) and one picture per
// shield (sourcecus/images/<name>.hqm).
struct ViewerPaths {
    QString root; // DossierRacine, absolute, without trailing separator

    QString dataFolder() const;
    QString indexFile() const;
    QString shieldsFile() const;
    QString picturesFolder() const; // with its trailing separator
    QString picturePath(const QString& shieldName) const;
};

// The data root: the current directory when it holds the data folder, else the
// folder of the program itself (a launcher that does not change into the program
// folder still finds the library).
QString resolveDataRoot(const QString& currentDir, const QString& programDir);

// The message that ends the program when a data file is missing, or an empty
// text when both the glossary word file and the shield text file exist; in the
// texts' language, or in French.
QString missingDataFileMessage(const ViewerPaths& paths, const ViewerTexts& texts);
QString missingDataFileMessage(const ViewerPaths& paths);

} // namespace pellimar
