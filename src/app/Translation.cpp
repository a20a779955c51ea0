#include "app/Translation.h"

#include "links/SettingEncoding.h"
#include "links/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Language");

// "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" name no language.
QString languagePart(const QString &locale)
{
    QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix"))
        return {};
    return language;
}

// The translators in use: the program's own and Qt's (its dialogs and
// buttons). Both live as long as the application.
QTranslator &programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QStringList availableLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString systemLanguage()
{
    const QStringList ours = availableLanguages();
    // The locale that decides about messages: the first of LC_ALL,
    // LC_MESSAGES and LANG that is set.
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    // As in gettext, LANGUAGE is a list of preferences, and it counts only
    // where a locale is set and it is not plain "C" ("C.UTF-8" counts).
    if (!messages.isEmpty() && messages != QLatin1String("C") && messages != QLatin1String("POSIX")) {
        const QStringList wishes = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &wish : wishes) {
            const QString language = languagePart(wish);
            if (ours.contains(language))
                return language;
        }
    }
    const QString language = languagePart(messages);
    return ours.contains(language) ? language : QStringLiteral("en");
}

QString languageOf(const QString &choice)
{
    return availableLanguages().contains(choice) ? choice : systemLanguage();
}

QString languageChoice(const SettingsStore &settings)
{
    const QString choice = links::decodeSetting(settings.value(kSection, links::encodeSetting(kKey)));
    if (availableLanguages().contains(choice))
        return choice;
    return QString::fromLatin1(kSystemLanguage);
}

void setLanguageChoice(SettingsStore &settings, const QString &choice)
{
    settings.setValue(kSection, links::encodeSetting(kKey), links::encodeSetting(choice));
}

QString installTranslation(const QString &choice)
{
    const QString language = languageOf(choice);
    QTranslator &program = programTranslator();
    QTranslator &qt = qtTranslator();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // English is the language of the texts themselves: nothing to install.
    if (language == QLatin1String("en"))
        return language;

    // Qt's own texts come from the system's Qt translations (Debian:
    // qt6-translations-l10n); without them Qt's buttons stay English.
    if (qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    // The program's translations are compiled into it (translations/).
    if (program.load(QStringLiteral("zantor-reflexology_") + language, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&program);
    return language;
}

} // namespace app
