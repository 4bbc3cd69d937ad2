#pragma once
// The game's artwork: SVG sheets carried inside the program, each parsed when a
// picture of it is first needed. A picture is an element id of a sheet whose
// bounding box is the picture's frame; it is rendered for the exact pixel size
// it is shown at and kept for the next paint. An id that no sheet has draws
// nothing.
#include <QPixmap>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QSvgRenderer;

namespace zandor {

class ArtLibrary {
public:
    // Sheets are read from folder (the program's own art by default). Pictures
    // rendered ahead at build time, when the program carries them, are taken from
    // the atlases in prerendered instead of being rendered again.
    explicit ArtLibrary(QString folder = QStringLiteral(":/art"),
                        QString prerendered = QStringLiteral(":/prerendered"));
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The picture rendered at size device pixels, or null when no sheet has the id.
    const QPixmap* pixmap(const std::string& id, QSize size);
    // The picture's own size in pixels of the design; empty when no sheet has it.
    QSizeF naturalSize(const std::string& id);
    // Forgets every rendered picture (the window was scaled).
    void dropRendered() { rendered_.clear(); }
    // The scale of the window the pictures made from now on are for; a window
    // may have the pictures of two scales at once (the next scale made ahead).
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }
    // Forgets the pictures made for any other scale.
    void dropRenderedExcept(double scale);
    // Lets go of the parsed sheets (they are parsed again when a new picture is
    // wanted) and returns the freed memory to the system.
    void releaseSheets();
    bool holdsSheets() const;
    // The sheets parsed and held now.
    int sheetsHeld() const;
    long renders() const { return renders_; }
    // What the pictures held take: bytes of pixels of their own (rendered from
    // the SVG), and of pixels used where they lie in the program (rendered ahead).
    std::size_t ownedBytes() const;
    std::size_t inPlaceBytes() const;
    std::size_t pictures() const { return rendered_.size(); }
    // Gives back to the system the pages of the pictures used where they lie in
    // the program that were not drawn since the last call (the system reads them
    // in again should one be drawn later). True while some of those pictures
    // still hold their pages: a later call may give them back.
    bool releaseUndrawn();

    // A picture wanted at a pixel size.
    struct Want {
        std::string id;
        QSize size;
        double scale = 0; // of the window it is wanted for
    };
    // While a list is given, pixmap() notes every picture it does not have yet in
    // it and returns null: a paint then lists what it needs.
    void noteMissingIn(std::vector<Want>* list) { noting_ = list; }

private:
    struct Sheet {
        QString path;
        std::unique_ptr<QSvgRenderer> renderer; // null until first needed
        bool tried = false;
    };
    struct Key {
        std::string id;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<std::string>()(k.id) ^ (std::size_t(k.width) << 20) ^ std::size_t(k.height);
        }
    };

    // Pictures rendered ahead, each one's rows one after the other at its place
    // in the pixels: a picture is used where it lies, without a copy, and only
    // the pages of the pictures shown are ever read.
    struct Atlas {
        QByteArray pixels; // owns the pixels when the resource was compressed
        const uchar* data = nullptr;
        bool inProgram = false; // the pixels lie in the program's file: pages can be given back
    };
    struct Placed {
        int atlas;
        qint64 offset;
        bool opaque;
    };
    void listAtlases();
    const QPixmap* fromAtlas(const Key& key);

    QSvgRenderer* sheetOf(const std::string& id);
    static QImage render(QSvgRenderer& sheet, const std::string& id, QSize size);
    QSvgRenderer* load(Sheet& sheet);
    void listSheets();

    QString folder_;
    QString prerendered_;
    bool atlasesListed_ = false;
    std::vector<Atlas> atlases_;
    std::unordered_map<Key, Placed, KeyHash> inAtlas_;
    bool listed_ = false;
    std::vector<Sheet> sheets_;
    std::unordered_map<std::string, int> owner_; // index of the sheet that has the id (-1: none can draw it)
    struct Rendered {
        QPixmap pixmap;
        double scale;
        bool inPlace = false; // its pixels are those of an atlas
        const uchar* pixels = nullptr; // where they lie in the program, when they can be given back
        bool drawn = true;    // looked up since the last releaseUndrawn()
        bool released = false; // its pages given back since it was last drawn
    };
    std::unordered_map<Key, Rendered, KeyHash> rendered_;
    double scale_ = 0;
    long renders_ = 0;
    std::vector<Want>* noting_ = nullptr;
};

} // namespace zandor
