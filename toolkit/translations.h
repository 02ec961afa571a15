// SPDX-License-Identifier: MIT
// A program written in one language that speaks the desktop's where it has a
// catalogue for it: `<name>_<language>.qm` in a folder, which may be a
// resource, and Qt's own texts from Qt's translations.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace lumikado::toolkit {

// The languages with a catalogue `<name>_<language>.qm` in `folder`: {"en"}.
QStringList cataloguedLanguages(const QString &folder, const QString &name);

// The first of `uiLanguages` (as QLocale gives them: "en-US", "en", "ja-JP",
// "C") that is `source` or one of `translated`, by its language alone.
// Where none is, `fallback` (when it is translated) for a desktop that asks
// for some language, and `source` for one that asks for none, as the C
// locale does.
QString chooseLanguage(const QStringList &uiLanguages, const QString &source,
                       const QStringList &translated, const QString &fallback);

// The catalogues installed for one language; they leave with it.
class Translations {
public:
    Translations(QString folder, QString name, QString source);
    // Speaks `language`: its catalogue (none for the source language) and Qt's
    // texts in it, in place of those installed before. False where the
    // catalogue is missing; the source language is then spoken.
    bool use(const QString &language);

private:
    QString m_folder;
    QString m_name;
    QString m_source;
    QTranslator m_program;
    QTranslator m_qt;
};

}  // namespace lumikado::toolkit
