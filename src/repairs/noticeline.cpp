#include "repairs/noticeline.h"

#include "durables/durableregister.h"
#include "repairs/texts.h"

#include "ui_noticeline.h"

namespace repairs {

NoticeLine::NoticeLine(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_inform_item>()),
      m_store(app.db())
{
    m_ui->setupUi(this);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &NoticeLine::findDurable);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NoticeLine::stageLine);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NoticeLine::closeWindow);
}

NoticeLine::~NoticeLine() = default;

// Each opening starts an empty line.
void NoticeLine::load()
{
    m_ui->dur_id->clear();
    m_ui->rep_descript->clear();
}

void NoticeLine::findDurable()
{
    // The durable goods window as the finder of item numbers.
    m_app.get<durables::DurableRegister>().findDurable();
}

void NoticeLine::stageLine()
{
    const QString durid = m_ui->dur_id->text();
    const QString description = m_ui->rep_descript->toPlainText();
    if (durid.isEmpty() || description.isEmpty()) {
        m_app.msg().info(text::fillLine);
        return;
    }
    m_app.handle([&] {
        const std::optional<Item> item = m_store.item(durid);
        if (!item) {
            m_app.msg().info(text::noItem);
            return;
        }
        // A free item, or one that came back damaged from a loan and is not reported yet;
        // on a server another program may take the item after it was read: then it is not
        // staged either.
        if (!m_store.stageNoticeLine(item->durid, description)) {
            m_app.msg().info(text::notFree);
            return;
        }
        closeWindow();
    });
}

} // namespace repairs
