#include "ui/translation.h"

#include "game/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// The game's catalogues are built into the program under this folder, one
// "hang-pindle_<language>.qm" a language.
constexpr auto catalogueFolder = ":/i18n";

QTranslator& gameCatalogue()
{
    static QTranslator catalogue;
    return catalogue;
}

QTranslator& qtCatalogue()
{
    static QTranslator catalogue;
    return catalogue;
}

std::string fromGameCatalogue(const char* context, const char* source)
{
    const QString translation = gameCatalogue().translate(context, source);
    return translation.isEmpty() ? std::string(source) : translation.toStdString();
}

}  // namespace

void loadTranslations()
{
    const QLocale locale;
    if (gameCatalogue().load(locale, QStringLiteral("hang-pindle"), QStringLiteral("_"),
                             QLatin1String(catalogueFolder))) {
        game::setTranslator(fromGameCatalogue);
        // Qt's own texts (Yes, No, Cancel, Show Details...) follow the game's
        // language, not another the locale also names.
        static_cast<void>(qtCatalogue().load(QLocale(gameCatalogue().language()), QStringLiteral("qtbase"),
                                             QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
}

void installTranslations()
{
    if (!qtCatalogue().isEmpty())
        QCoreApplication::installTranslator(&qtCatalogue());
    if (!gameCatalogue().isEmpty())
        QCoreApplication::installTranslator(&gameCatalogue());
}

}  // namespace ui
