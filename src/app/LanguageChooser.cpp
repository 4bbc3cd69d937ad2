#include "LanguageChooser.h"

#include "AppLanguage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace zandor {

LanguageChooser::LanguageChooser(SettingsStore& store, const QFont& font, QWidget* parent)
    : QWidget(parent), store_(store), box_(new QComboBox(this))
{
    setObjectName(QStringLiteral("languageChooser"));
    setFont(font);
    auto* label = new QLabel(QCoreApplication::translate("Options", "Language:"), this);
    label->setBuddy(box_);
    box_->setObjectName(QStringLiteral("language"));
    //: The first entry of the language list: the game speaks the desktop's language.
    box_->addItem(QCoreApplication::translate("Options", "Desktop's language"), QString());
    for (const QString& code : AppLanguage::shipped())
        box_->addItem(AppLanguage::nativeName(code), code);
    box_->setCurrentIndex(std::max(0, box_->findData(AppLanguage::stored(store_))));
    //: Beside the language list: a language chosen there is used from the game's next start.
    auto* note = new QLabel(QCoreApplication::translate("Options", "(from the next start)"), this);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setVisible(false);
    connect(box_, &QComboBox::currentIndexChanged, this, [this, note](int index) {
        AppLanguage::store(store_, box_->itemData(index).toString());
        note->setVisible(true);
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(box_);
    row->addWidget(note);
    row->addStretch(1);
}

} // namespace zandor
