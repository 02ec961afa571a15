// SPDX-License-Identifier: MIT
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <utility>

namespace lumikado::toolkit {

namespace {

// "en" for "en-Latn-US"; empty for the C locale, which has no language.
QString languageOf(const QString &uiLanguage)
{
    const QLocale::Language language = QLocale(uiLanguage).language();
    // QLocale falls back to the C locale for a name it does not know, so an unknown tag comes out
    // empty just as "C" does.
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(language);
}

}  // namespace

QStringList cataloguedLanguages(const QString &folder, const QString &name)
{
    QStringList languages;
    const QString prefix = name + QLatin1Char('_');
    const QString suffix = QStringLiteral(".qm");
    // Filtered here, not by a name filter, which compiles a pattern at start-up.
    for (const QString &file : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
            languages += file.mid(prefix.size()).chopped(suffix.size());
    return languages;
}

QString chooseLanguage(const QStringList &uiLanguages, const QString &source,
                       const QStringList &translated, const QString &fallback)
{
    // Turns true once an entry names a real language that cannot be spoken. With source "ja" and
    // "en" translated, {"fr-FR"} ends at the fallback "en", {"C"} at "ja", and {"fr-FR", "ja-JP"}
    // returns "ja" from the loop.
    bool asked = false;
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        if (language == source || (!language.isEmpty() && translated.contains(language)))
            return language;
        asked = asked || !language.isEmpty();
    }
    return asked && translated.contains(fallback) ? fallback : source;
}

Translations::Translations(QString folder, QString name, QString source)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_source(std::move(source))
{
}

bool Translations::use(const QString &language)
{
    // Both leave before either is loaded again, so a failed load leaves none of the former
    // language's texts installed.
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    bool found = true;
    if (language != m_source) {
        found = m_program.load(m_name + QLatin1Char('_') + language, m_folder);
        if (found)
            QCoreApplication::installTranslator(&m_program);
    }
    // Follows the language really spoken: without a program catalogue, Qt's texts come in the
    // source language too. Whether Qt's own catalogue is found does not change the result.
    if (m_qt.load(QStringLiteral("qtbase_") + (found ? language : m_source),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    return found;
}

}  // namespace lumikado::toolkit
