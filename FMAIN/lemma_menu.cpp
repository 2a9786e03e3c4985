// The rule menu's lemma group, and the folders lemmas are found in.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>

#include "FMAIN/equation_entry.h"
#include "FMAIN/rules_dock.h"
#include "FMAIN/single_form.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace {

// More lemmas than this go into a submenu that filters as the user types.
constexpr std::size_t kLemmasInMenu = 12;

QString LemmaCaption(const TLemma& lemma, bool reversed) {
  QString caption = QString::fromStdString(lemma.title);
  if (lemma.title != lemma.name) caption += QStringLiteral(" (%1)").arg(QString::fromStdString(lemma.name));
  if (reversed) caption += QStringLiteral(", reversed");
  return caption.replace(u'&', QStringLiteral("&&"));
}

// A line at the top of the submenu: typing hides the lemmas whose
// caption does not hold the text.
void AddFilter(QMenu* menu) {
  auto* filter = new QLineEdit(menu);
  filter->setObjectName(QStringLiteral("LemmaFilter"));
  filter->setPlaceholderText(QStringLiteral("Type to filter"));
  filter->setClearButtonEnabled(true);
  auto* line = new QWidgetAction(menu);
  line->setDefaultWidget(filter);
  menu->addAction(line);
  QObject::connect(filter, &QLineEdit::textChanged, menu, [menu, line](const QString& text) {
    for (QAction* entry : menu->actions())
      if (entry != line) entry->setVisible(entry->text().contains(text, Qt::CaseInsensitive));
  });
  QObject::connect(menu, &QMenu::aboutToShow, filter, [filter] { filter->setFocus(); });
}

}  // namespace

void TSingleForm::AddLemmaGroup() {
  const std::vector<TLemmaOffer>& offers = session_.OfferedLemmas();
  if (offers.empty()) return;
  const std::vector<TLemma>& lemmas = session_.Lemmas().Lemmas();
  PopMen->addSeparator();
  QMenu* group = PopMen;
  if (offers.size() > kLemmasInMenu) {
    group = PopMen->addMenu(QStringLiteral("Lemmas"));
    group->setObjectName(QStringLiteral("LemmaMenu"));
    AddFilter(group);
  } else {
    PopMen->addSection(QStringLiteral("Lemmas"));
  }
  for (const TLemmaOffer& offer : offers) {
    QAction* entry = group->addAction(LemmaCaption(lemmas[static_cast<std::size_t>(offer.lemma)], offer.reversed));
    entry->setProperty("lemma", offer.lemma);
    entry->setProperty("reversed", offer.reversed);
    ConnectCommand(entry, [this, offer] { LemmaItemClick(offer); });
  }
}

void TSingleForm::LemmaItemClick(TLemmaOffer offer) { session_.ApplyLemma(offer); }

void TSingleForm::UseLemmaFolders(const TFileWatchFactory& factory) {
  lemmaWatchFactory_ = factory;
  session_.SetLemmasReadCall(
      [this] { QMetaObject::invokeMethod(this, [this] { LemmasRead(); }, Qt::QueuedConnection); });
  std::vector<std::string> folders;
  for (const QString& folder : Settings::LemmaFolders()) folders.push_back(folder.toStdString());
  session_.SetLemmaFolders(std::move(folders));
  WatchLemmaFolders();
}

// Each folder is watched: the lemmas are read once, ahead on the session's
// reader, and again only when one of their folders changes, never on a
// click.
void TSingleForm::WatchLemmaFolders() {
  session_.ReadLemmasAhead();
  lemmaWatches_.clear();
  if (!lemmaWatchFactory_) return;
  for (const std::string& folder : session_.LemmaPlaces()) {
    auto watch = lemmaWatchFactory_([this] { session_.RefreshLemmas(); });
    watch->Watch(QString::fromStdString(folder));
    lemmaWatches_.push_back(std::move(watch));
  }
}

void TSingleForm::EditLemmaFoldersClick() {
  QStringList folders = Settings::LemmaFolders();
  if (!dialogs_.EditFolders(this, QStringLiteral("Lemma Folders"), folders)) return;
  Settings::SetLemmaFolders(folders);
  std::vector<std::string> places;
  for (const QString& folder : folders) places.push_back(folder.toStdString());
  session_.SetLemmaFolders(std::move(places));
  WatchLemmaFolders();
}

void TSingleForm::LemmasRead() {
  const TLemmaLibrary* library = session_.ReadLemmas();
  // Not yet read, or told already: the call for the read still to come says it.
  if (!library || session_.LemmaReads() == lemmaReadsShown_) return;
  lemmaReadsShown_ = session_.LemmaReads();
  std::vector<TEquationEntry> entries = CatalogueEquations();
  std::vector<TEquationEntry> lemmas = LemmaEquations(*library);
  entries.insert(entries.end(), std::make_move_iterator(lemmas.begin()), std::make_move_iterator(lemmas.end()));
  rulesDock_->SetEntries(std::move(entries));

  const std::vector<TUnreadLemma>& unread = library->Unread();
  if (unread.empty()) return;
  QString text = QStringLiteral("Lemma %1 left out: %2")
                     .arg(QString::fromStdString(unread.front().name), QString::fromStdString(unread.front().reason));
  if (unread.size() > 1) text += QStringLiteral(" (and %1 more)").arg(unread.size() - 1);
  TellWhyNot(text);
}
