#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}
class LinkLabel;

// The about window: the program's name and version, a short description and
// three links to the project's web site.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // Opens a new about window modally, without an owner window, and returns
    // once it has been closed.
    static void showModal();

private:
    // The promotional paragraph, a link of its own.
    LinkLabel *fullBrandLink() const;

    const std::unique_ptr<Ui::AboutDialog> m_ui;
};
