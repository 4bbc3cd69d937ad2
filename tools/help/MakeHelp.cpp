// Makes the game's help page at build time. The page's template (the wording)
// is filled with the figures of the game's own tables, so the page can never
// disagree with what the game pays: the line pays, the scatter pays, the free
// games, the free-spin multipliers, the mystery jackpots and the paylines. Its
// pictures are made from the game's artwork with the game's own renderer:
// single pictures of the sheets, and screens of the game drawn from its model
// (the window, the open menu, the pay table and the about window).
//
//   zandor-helppage TEMPLATE OUTDIR
// writes OUTDIR/index.html and the pictures it shows into OUTDIR/pictures/.
//
// In the template:
//   @IMG:id@, @IMG:id:scale@, @IMG:id:scale:alt@   a picture of the artwork, shown
//                            at scale times its own size (drawn twice as fine);
//                            id may be "a+b": b laid over a, in a's frame
//   @SHOT:name:alt@          a screen of the game: game, menu, paytable, about
//   @LINE_PAYS@ @SCATTER_PAYS@ @FREE_GAMES@ @MULTIPLIERS@ @JACKPOTS@ @PAYLINES@
//   @VERSION@
// A placeholder the tool does not know, or a picture no sheet has, fails the build.
#include "ArtLibrary.h"
#include "AppFonts.h"
#include "DialogWindow.h"
#include "SceneRenderer.h"
#include "ViewFit.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "engine/rules/Paylines.h"
#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"
#include "game/Zandor.h"
#include "screens/PayFigures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using namespace zandor;

// Every picture and dialog screen is made at shown size times this factor; dialog screens divide
// the grabbed image by it to get their shown size.
constexpr double kFine = 2; // pictures are drawn at twice the size they are shown at

QString esc(const QString& s) { return s.toHtmlEscaped(); }

// "$20,000", "$0.5" style money for the page: dollars with thousands grouped.
QString dollars(long long coins)
{
    // Coins are hundredths of a dollar. Commas are put in from the right every three digits:
    // 2000000 coins gives "20000", then a comma goes in at index 2, giving "$20,000".
    QString whole = QString::number(coins / 100);
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    // Cents are always padded to two digits, so 50 coins gives "$0.50" and 2025 gives "$20.25".
    const int cents = int(coins % 100);
    if (cents == 0)
        return QStringLiteral("$") + whole;
    return QStringLiteral("$%1.%2").arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

QString percent(int part, int whole)
{
    // Whole percentages get no decimals and anything else gets two. For example, 1 of 4 gives 100
    // % 4 == 0, so "25%", while 1 of 3 gives "33.33%". The whole must not be zero.
    return QString::number(100.0 * part / whole, 'f', part * 100 % whole == 0 ? 0 : 2) + QLatin1Char('%');
}

// Drives a headless game built on in-memory services and a virtual clock. It replaces each
// template placeholder with HTML made from the rule tables or with pictures it draws into the
// pictures folder.
class HelpMaker {
public:
    // The store is filled before the game is built and loaded, so the load reads a bank of 25000,
    // a player name and a sum for each jackpot pool. Each pool holds its seed plus 1234 growth
    // steps, so the screens show jackpots grown past their start. Every service member is declared
    // before game_, so all of them exist when game_ is built.
    explicit HelpMaker(const QString& out) : out_(out), pictures_(out + QStringLiteral("/pictures"))
    {
        QDir().mkpath(pictures_);
        store_.values[{"zandorslot", "player1", "bank"}] = "25000";
        store_.values[{"zandorslot", "player1", "currentplayer"}] = "Ann";
        for (int t = 0; t < 3; ++t)
            store_.values[{"zidazud", "player1", kPools[t]}] =
                std::to_string(JackpotRules::kSeed[t] + 1234 * JackpotRules::kGrowth[t]);
        game_ = std::make_unique<Zandor>(Services{scheduler_, random_, sound_, dialogs_, store_, host_}, mod_);
        game_->lifecycle.load();
    }

    QString fill(QString page)
    {
        // The name is capitals and underscores, optionally followed by ":args" up to the next @.
        // For example, "@IMG:wild:0.5@" gives the name IMG and the args "wild:0.5". An @ that
        // forms no token is copied through as text.
        static const QRegularExpression token(QStringLiteral("@([A-Z_]+)(?::([^@]*))?@"));
        QString done;
        qsizetype from = 0;
        for (auto it = token.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The text between the previous token and this one is copied unchanged before the
            // expansion.
            done += page.mid(from, m.capturedStart() - from);
            done += expand(m.captured(1), m.captured(2));
            from = m.capturedEnd();
        }
        // Text after the last token is appended as it is.
        return done + page.mid(from);
    }

private:
    // Indexed by jackpot tier from 0 to 2. The settings keys and the jackpots table's data
    // attributes both use this order.
    static constexpr const char* kPools[3] = {"minor", "major", "grand"};

    QString expand(const QString& name, const QString& args)
    {
        // Arguments split on every colon, so an alt text cannot contain one. value() yields an
        // empty string for a missing piece, and a missing IMG scale means 1.0.
        const QStringList a = args.split(QLatin1Char(':'));
        if (name == QLatin1String("IMG"))
            return picture(a.value(0), a.size() > 1 ? a[1].toDouble() : 1.0, a.value(2));
        if (name == QLatin1String("SHOT"))
            return shot(a.value(0), a.value(1));
        if (name == QLatin1String("LINE_PAYS"))
            return linePays();
        if (name == QLatin1String("SCATTER_PAYS"))
            return scatterPays();
        if (name == QLatin1String("FREE_GAMES"))
            return freeGames();
        if (name == QLatin1String("MULTIPLIERS"))
            return multipliers();
        if (name == QLatin1String("JACKPOTS"))
            return jackpots();
        if (name == QLatin1String("PAYLINES"))
            return paylines();
        if (name == QLatin1String("VERSION"))
            return QStringLiteral(ZANDOR_VERSION);
        // The exception reaches main, which prints it and fails the build.
        throw std::runtime_error("unknown placeholder @" + name.toStdString() + "@");
    }

    // width and height are the shown size, while the file itself holds kFine times as many pixels.
    // A non-empty cls adds a class attribute.
    static QString img(const QString& file, QSize shown, const QString& alt, const QString& cls = {})
    {
        return QStringLiteral("<img src=\"pictures/%1\" width=\"%2\" height=\"%3\" alt=\"%4\"%5>")
            .arg(file)
            .arg(shown.width())
            .arg(shown.height())
            .arg(esc(alt), cls.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(cls));
    }

    // A picture of the artwork, made once per id and size; "a+b" draws b over a
    // in a's frame, as the game lays a cell's pictures over each other.
    QString picture(const QString& ids, double scale, const QString& alt)
    {
        // The first layer's natural size sets the frame for every layer. The file name joins the
        // ids with '-' and adds the scale in percent unless it is 1, so "symbol_3" at 0.48 becomes
        // "symbol_3-48.png".
        const QStringList layers = ids.split(QLatin1Char('+'));
        const QSizeF natural = art_.naturalSize(layers.first().toStdString());
        if (natural.isEmpty())
            throw std::runtime_error("no sheet has the picture " + layers.first().toStdString());
        // Shown size is rounded to whole pixels, so a 100×80 picture at 0.48 is shown at 48×38.
        const QSize shown(int(std::lround(natural.width() * scale)), int(std::lround(natural.height() * scale)));
        QString file = layers.join(QLatin1Char('-'));
        if (scale != 1.0)
            file += QStringLiteral("-%1").arg(int(std::lround(scale * 100)));
        file += QStringLiteral(".png");
        // Each file is drawn only once per run. Later uses of the same id and scale just reuse the
        // file name.
        if (!made_.contains(file)) {
            QImage image(shown * kFine, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            for (const QString& layer : layers) {
                // Every layer is asked for at the full image size and drawn at the origin, so a
                // later layer is stretched to the first layer's frame.
                const QPixmap* pm = art_.pixmap(layer.toStdString(), image.size());
                if (!pm)
                    throw std::runtime_error("no sheet has the picture " + layer.toStdString());
                p.drawPixmap(0, 0, *pm);
            }
            p.end();
            // The .png extension picks the format, which keeps the transparent background.
            if (!image.save(pictures_ + QLatin1Char('/') + file))
                throw std::runtime_error("cannot write the picture " + file.toStdString());
            made_.insert(file);
        }
        // Without an alt text, the ids string is used as the alt.
        return img(file, shown, alt.isEmpty() ? ids : alt);
    }

    // Each call draws the screen again and overwrites name.jpg, unlike pictures, which are cached.
    QString shot(const QString& name, const QString& alt)
    {
        QImage image;
        QSize shown;
        if (name == QLatin1String("game")) {
            image = window(QSize(800, 600));
            // The game screen is drawn at 800×600 and shown at that size, so it alone is not drawn
            // finer.
            shown = QSize(800, 600);
        } else if (name == QLatin1String("menu")) {
            // The menu is shown only while the window is drawn and is hidden again, so later
            // screens see the model as it was. The window is drawn at 1600×1200, and the menu's
            // 480×500 region at the right edge is cut out and shown at half size, 240×250.
            game_->window.c.menupic.show();
            image = window(QSize(1600, 1200)).copy(1120, 0, 480, 500);
            game_->window.c.menupic.hide();
            shown = image.size() / 2;
        } else if (name == QLatin1String("paytable")) {
            // Opening the window fills its model before the grab, and queryUnload afterwards
            // closes it again, so the next screen starts from the plain game.
            game_->payTable.open();
            image = dialog({&game_->payTable.tree, &game_->payTable.caption, &game_->payTable.place, {}, {}});
            game_->payTable.queryUnload();
            shown = image.size() / kFine;
        } else if (name == QLatin1String("about")) {
            game_->aboutWindow.open();
            image = dialog({&game_->aboutWindow.tree, &game_->aboutWindow.caption, &game_->aboutWindow.place, {}, {}});
            game_->aboutWindow.queryUnload();
            shown = image.size() / kFine;
        } else {
            throw std::runtime_error("unknown screen " + name.toStdString());
        }
        // Screens are whole pictures without see-through parts: JPEG keeps them small.
        const QString file = name + QStringLiteral(".jpg");
        // Converting to RGB32 drops the alpha channel before saving as JPEG at quality 88.
        if (!image.convertToFormat(QImage::Format_RGB32).save(pictures_ + QLatin1Char('/') + file, "JPEG", 88))
            throw std::runtime_error("cannot write the screen " + name.toStdString());
        return img(file, shown, alt, QStringLiteral("shot"));
    }

    // The game's window tree is painted onto an image of the given size, with ViewFit scaling the
    // scene to that surface.
    QImage window(QSize surface)
    {
        QImage image(surface, QImage::Format_RGB32);
        QPainter p(&image);
        SceneRenderer(game_->window.tree, art_, fonts_).paint(p, ViewFit(surface));
        return image;
    }

    // A standalone dialog is built from the model, laid out, and grabbed at kFine times its size.
    // The model's last two fields stay empty.
    QImage dialog(DialogWindow::Model model)
    {
        DialogWindow window(std::move(model), art_, fonts_, nullptr);
        window.layoutFromModel(1);
        return window.grab(kFine);
    }

    QString symbolPicture(int symbol)
    {
        return picture(QStringLiteral("symbol_%1").arg(symbol), 0.48, QStringLiteral("symbol %1").arg(symbol));
    }

    // Each symbol in kSymbolOrder gets a row with columns for 5 down to 2 in a row. Pays are keyed
    // by count, so a count the symbol does not pay shows a dash. Each cell carries a data-pay
    // attribute of the form "symbol-count".
    QString linePays()
    {
        QString html = QStringLiteral("<table class=\"pays\">\n<thead><tr><th>Symbol</th><th>5 in a row</th>"
                                      "<th>4 in a row</th><th>3 in a row</th><th>2 in a row</th></tr></thead>\n"
                                      "<tbody>\n");
        for (int symbol : PayFigures::kSymbolOrder) {
            std::map<int, int> pays;
            for (const PayFigure& f : PayFigures::linePays(symbol))
                pays[f.count] = f.value;
            html += QStringLiteral("<tr><td>%1</td>").arg(symbolPicture(symbol));
            for (int n = 5; n >= 2; --n)
                html += QStringLiteral("<td data-pay=\"%1-%2\">%3</td>")
                            .arg(symbol)
                            .arg(n)
                            .arg(pays.count(n) ? QString::number(pays[n]) : QStringLiteral("&ndash;"));
            html += QStringLiteral("</tr>\n");
        }
        return html + QStringLiteral("</tbody></table>");
    }

    static QString scatterPays()
    {
        QString html = QStringLiteral("<table class=\"small\">\n<thead><tr><th>Scatters and wilds</th>"
                                      "<th>Pay</th></tr></thead>\n<tbody>\n");
        // One row per scatter figure: the count, and the value as a multiple of the total bet.
        for (const PayFigure& f : PayFigures::scatterPays())
            html += QStringLiteral("<tr><td>%1</td><td data-scatter=\"%1\">%2 &times; total bet</td></tr>\n")
                        .arg(f.count)
                        .arg(f.value);
        return html + QStringLiteral("</tbody></table>");
    }

    static QString freeGames()
    {
        QString html = QStringLiteral("<table class=\"small\">\n<thead><tr><th>Scatters and wilds</th>"
                                      "<th>Free spins</th></tr></thead>\n<tbody>\n");
        // One row per figure: the scatter-and-wild count and the number of free spins it gives.
        for (const PayFigure& f : PayFigures::freeGames())
            html += QStringLiteral("<tr><td>%1</td><td data-free=\"%1\">%2</td></tr>\n").arg(f.count).arg(f.value);
        return html + QStringLiteral("</tbody></table>");
    }

    QString multipliers()
    {
        // A wild in its glowing frame with the multiplier's badge, as a free spin shows it.
        static const std::map<int, const char*> badge = {{2, "wild+ImageList2_2+ImageList2_3"},
                                                         {3, "wild+ImageList2_2+ImageList2_7"},
                                                         {5, "wild+ImageList2_2+ImageList2_11"},
                                                         {10, "wild+ImageList2_2+ImageList2_15"}};
        QString html = QStringLiteral("<table class=\"small\">\n<thead><tr><th colspan=\"2\">Multiplier</th>"
                                      "<th>Chance when drawn</th></tr></thead>\n<tbody>\n");
        // kMultipliers and kDrawWeights are read in parallel by index. A multiplier with zero
        // weight gets no row. For any other multiplier missing from the badge map, at() throws and
        // fails the build. As an example, a weight of 5 with a range of 20 would read "5 in 20
        // (25%)".
        for (std::size_t i = 0; i < FreeSpinRules::kMultipliers.size(); ++i) {
            const int m = FreeSpinRules::kMultipliers[i], w = FreeSpinRules::kDrawWeights[i];
            if (w == 0)
                continue;
            html += QStringLiteral("<tr><td>%1</td><td>&times;%2</td><td data-multiplier=\"%2\">%3 in %4 (%5)</td>"
                                   "</tr>\n")
                        .arg(picture(QString::fromLatin1(badge.at(m)), 0.5, QStringLiteral("x%1").arg(m)))
                        .arg(m)
                        .arg(w)
                        .arg(FreeSpinRules::kDrawRange)
                        .arg(percent(w, FreeSpinRules::kDrawRange));
        }
        return html + QStringLiteral("</tbody></table>");
    }

    static QString jackpots()
    {
        static const char* names[3] = {"Minor", "Major", "Grand"};
        QString html = QStringLiteral("<table class=\"small\">\n<thead><tr><th>Jackpot</th><th>Stations</th>"
                                      "<th>Chance</th><th>Starts at</th><th>Grows by, every paid spin</th></tr>"
                                      "</thead>\n<tbody>\n");
        // Rows run from the grand jackpot down to the minor. Seed and growth are coin sums shown
        // as dollars, and the chance is the tier's share of all stations.
        for (int t = 2; t >= 0; --t)
            html += QStringLiteral("<tr><td>%1</td><td data-stations=\"%2\">%3 of %4</td><td>%5</td>"
                                   "<td data-seed=\"%2\">%6</td><td>%7</td></tr>\n")
                        .arg(QString::fromLatin1(names[t]), QString::fromLatin1(kPools[t]))
                        .arg(JackpotRules::kStationsPerTier[t])
                        .arg(JackpotRules::kStations)
                        .arg(percent(JackpotRules::kStationsPerTier[t], JackpotRules::kStations))
                        .arg(dollars(JackpotRules::kSeed[t]))
                        .arg(dollars(JackpotRules::kGrowth[t]));
        return html + QStringLiteral("</tbody></table>");
    }

    QString paylines()
    {
        QString html = QStringLiteral("<div class=\"lines\">\n");
        // Each line gets its picture and a grid of 3 rows by kReels cells. Lines, rows and reels
        // are all counted from 1, and a cell is marked "on" where the line passes through that row
        // on that reel.
        for (int line = 1; line <= Paylines::kLines; ++line) {
            html += QStringLiteral("<figure class=\"line\">%1<table class=\"grid\" data-line=\"%2\">")
                        .arg(picture(QStringLiteral("linepics_%1").arg(line), 0.75, QStringLiteral("line %1").arg(line)))
                        .arg(line);
            for (int row = 1; row <= 3; ++row) {
                html += QStringLiteral("<tr>");
                for (int reel = 1; reel <= Paylines::kReels; ++reel)
                    html += Paylines::row(line, reel) == row ? QStringLiteral("<td class=\"on\"></td>")
                                                             : QStringLiteral("<td></td>");
                html += QStringLiteral("</tr>");
            }
            html += QStringLiteral("</table></figure>\n");
        }
        return html + QStringLiteral("</div>");
    }

    QString out_, pictures_;
    // File names of the pictures already written in this run.
    QSet<QString> made_;
    ArtLibrary art_;
    AppFonts fonts_;
    VirtualClock clock_;
    // Declared after clock_, so the clock exists when the scheduler takes it.
    Scheduler scheduler_{clock_};
    SeededRandom random_{1};
    SilentOutput sound_;
    SilentDialogs dialogs_;
    MemorySettingsStore store_;
    NoWindowHost host_;
    Modzandor mod_;
    // Declared last, so every service it refers to is built before it and destroyed after it.
    std::unique_ptr<Zandor> game_;
};

} // namespace

int main(int argc, char** argv)
{
    // The application object has to exist before any pixmap, font or widget is made for the
    // pictures.
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTDIR\n", argv[0]);
        return 2;
    }
    // The template is opened before anything is written. A failure returns 1, and a wrong argument
    // count returns 2.
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    try {
        // Making the maker creates OUTDIR/pictures, and OUTDIR with it, so index.html can be
        // written afterwards.
        HelpMaker maker(out);
        const QString page = maker.fill(QString::fromUtf8(in.readAll()));
        QFile file(out + QStringLiteral("/index.html"));
        // Open, write and flush are each checked, so a short or failed write exits with 1.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(page.toUtf8()) < 0 || !file.flush()) {
            std::fprintf(stderr, "cannot write %s/index.html\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        // Errors from any placeholder or picture are reported with the template's path and fail
        // with exit code 1.
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
