#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace quilvo {

class PackDocument;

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
  QLabel* note_;  // empty; its accessible name carries the notes where Qt has no announcements
  QLabel* level_;
  QLabel* size_;
};

}  // namespace quilvo
