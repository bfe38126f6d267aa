// The settings dialog "Nastavení": the balloon's four starting parameters.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* Rodic = nullptr);

  /// The integer each field shows; text being typed is taken as it stands.
  int Objem() const;
  int ObjemMax() const;
  int Hmotnost() const;
  int Tlak() const;

  void NastavObjem(int Hodnota);
  void NastavObjemMax(int Hodnota);
  void NastavHmotnost(int Hodnota);
  void NastavTlak(int Hodnota);

  /// The tooltips and the button's width again (the language has changed;
  /// the captions are the main window's to set).
  void PrelozTexty();

 protected:
  /// Every opening centres the dialog over the main window.
  void showEvent(QShowEvent* Udalost) override;

 private:
  /// A tooltip for every control (ui/Napoveda.cpp).
  void PridejPopisy();

  QSpinBox* PoleObjem = nullptr;
  QSpinBox* PoleObjemMax = nullptr;
  QSpinBox* PoleHmotnost = nullptr;
  QSpinBox* PoleTlak = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Zrusit = nullptr;

  void RozvrhniPole();
};
