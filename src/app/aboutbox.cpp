/*
 * Builds the about window from its form and closes it when Button1 is clicked.
 */
#include "app/aboutbox.h"

#include "ui_aboutbox.h"

namespace app {

AboutBox::AboutBox(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::about_frm>())
{
    m_ui->setupUi(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &AboutBox::closeWindow);
}

AboutBox::~AboutBox() = default;

} // namespace app
