/*
 * Builds a fixed-size dialog of text lines beside the window icon, with an OK button below, and
 * makes one label act as a link. The constructor does all the setup; after that, eventFilter turns
 * a left click on the link into Label4Click, which hands the label's text to LaunchUrl. The
 * dialogs and the shell are kept as references, so both must outlive the form.
 */
#include "fabout/about_form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/execute.h"

const char* const TAboutForm::kHomePage = "https://ostrak.example.org/vantik2/";

namespace {
// The label starts without a parent; it gets one when the finished layout is installed on the
// dialog.
QLabel* AddLine(QVBoxLayout* lines, const QString& text, const char* name) {
  auto* label = new QLabel(text);
  label->setObjectName(QString::fromLatin1(name));
  lines->addWidget(label);
  return label;
}
}  // namespace

TAboutForm::TAboutForm(TDialogs& dialogs, TShell& shell, QWidget* owner)
    : QDialog(owner), dialogs_(dialogs), shell_(shell) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("About Vantik2"));

  auto* image = new QLabel;
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  // The icon's pixmap may come out smaller than asked; the fixed size and the centring keep the
  // column steady.
  image->setFixedSize(32, 32);
  image->setAlignment(Qt::AlignCenter);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(2);
  QLabel* title = AddLine(lines, QStringLiteral("Vantik2: computer-assisted proofs"), "Label1");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  AddLine(lines, QStringLiteral("in the Closed Symmetric Action Calculus"), "Label2");
  AddLine(lines, QStringLiteral("A proof editor for the Linux desktop"), "Label3");
  // The only label kept in a member, because the click and the event filter need it later.
  Label4 = AddLine(lines, QString::fromLatin1(kHomePage), "Label4");
  Label4->setCursor(Qt::PointingHandCursor);
  QFont underlined = Label4->font();
  underlined.setUnderline(true);
  Label4->setFont(underlined);
  QPalette link = Label4->palette();
  // QLabel draws plain text in the WindowText colour, so the palette's own link colour is copied
  // there.
  link.setColor(QPalette::WindowText, link.color(QPalette::Link));
  Label4->setPalette(link);
  Label4->setToolTip(QStringLiteral("Open the page in the browser"));
  // QLabel has no clicked signal for plain text, so the form watches the label's events itself.
  Label4->installEventFilter(this);
  lines->addSpacing(12);
  AddLine(lines, QStringLiteral("This program graphically displays proofs."), "Label5");
  AddLine(lines, QStringLiteral("Select a region of the proof with the"), "Label6");
  AddLine(lines, QStringLiteral("mouse. Then right-click, and it will list (and"), "Label7");
  AddLine(lines, QStringLiteral("apply) only those transformations that can"), "Label8");
  AddLine(lines, QStringLiteral("be applied to the selection. It does not"), "Label9");
  AddLine(lines, QStringLiteral("do induction hypotheses or control axioms:"), "Label10");
  AddLine(lines, QStringLiteral("these you must do manually."), "Label11");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btnOk"));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* body = new QHBoxLayout;
  body->setSpacing(12);
  body->addWidget(image, 0, Qt::AlignTop);
  body->addLayout(lines, 1);
  // Given the dialog as parent, this layout becomes the dialog's own, and the widgets in the
  // nested layouts become its children.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 16, 16, 12);
  outer->addLayout(body);
  outer->addSpacing(12);
  outer->addWidget(buttons);
  // Holds the dialog at its size hint, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutForm::Label4Click() { LaunchUrl(shell_, dialogs_, this, Label4->text()); }

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label4Click();
    // True ends the handling of this release; other events go on to QDialog.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
