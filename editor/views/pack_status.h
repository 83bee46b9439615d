#pragma once

#include <QLabel>
#include <QObject>

class QStatusBar;

namespace quilvo {

class PackDocument;

// Where Qt has no announcements (before 6.8): an empty label that assistive technology knows as
// a notification, named after each note and shown anew, which a screen reader speaks as it shows.
class NoteLabel : public QLabel {
  Q_OBJECT

 public:
  explicit NoteLabel(QWidget* parent);
  void Announce(const QString& note);
};

// The status bar's permanent labels, which messages never cover and screen readers read as text:
// "Level 4 of 12" and the size of the file that Save writes ("2,071 bytes", with a warning once
// it passes a calculator's free memory). They follow the document by themselves. Every note the
// status bar shows is announced to screen readers.
class PackStatus : public QObject {
  Q_OBJECT

 public:
  PackStatus(const PackDocument& document, QStatusBar& bar);

 private:
  void Update();
  void Announce(const QString& note);

  const PackDocument& document_;
  NoteLabel* note_;
  QLabel* level_;
  QLabel* size_;
  // What the labels show, so that a step through the levels (Save As walks all 256) formats only
  // what changed: the level, and the size only when the pack changed.
  int shownLevel_ = -1;
  int shownCount_ = -1;
  int shownBytes_ = -1;
};

}  // namespace quilvo
