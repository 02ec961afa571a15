// SPDX-License-Identifier: MIT
#include "window/language.h"

#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QLocale>

#include "game/words/translation.h"
#include "toolkit/translations.h"

namespace lumikado {

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueName = QStringLiteral("lumikado");

std::string qtTranslation(const char *context, const char *source, const char *disambiguation,
                          int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

}  // namespace

QStringList spokenLanguages()
{
    return QStringList{sourceLanguage} + toolkit::cataloguedLanguages(catalogueFolder, catalogueName);
}

QString desktopLanguage()
{
    // A desktop in a language the game does not speak gets English, which
    // far more of its players read than Japanese.
    return toolkit::chooseLanguage(QLocale::system().uiLanguages(), sourceLanguage, spokenLanguages(),
                                   QStringLiteral("en"));
}

void speak(const QString &language)
{
    static toolkit::Translations translations(catalogueFolder, catalogueName, sourceLanguage);
    translations.use(language);
    setTranslator(&qtTranslation);
    // Latin letters in the desktop's face; Japanese in the gothic.
    toolkit::setTextsInDesktopFace(language != sourceLanguage);
}

}  // namespace lumikado
