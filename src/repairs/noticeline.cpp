#include "repairs/noticeline.h"

#include "durables/durableregister.h"
#include "repairs/itemstatus.h"
#include "repairs/newnotice.h"

#include "ui_noticeline.h"

namespace repairs {

NoticeLine::NoticeLine(ui::App& app)
    : Window(app, Reload::EachShowing), m_ui(std::make_unique<Ui::add_inform_item>()),
      m_query(app.db())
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
        m_app.msg().info(QStringLiteral("กรุณากรอกหข้อมูลให้ครบถ้วน"));
        return;
    }
    m_app.handle([&] {
        const Item item = findItem(m_query, durid);
        if (!item.found) {
            m_app.msg().info(QStringLiteral("ไม่พบครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้"));
            return;
        }
        if (!item.is(ItemStatus::Free)) {
            m_app.msg().info(QStringLiteral("ครุภัณฑ์หมายเลขนี้ไม่อยู่ในสถานะที่จะทำการแจ้งซ่อมได้ "
                                            "ไม่สามารถทำรายการได้"));
            return;
        }
        // The item moves only while it is still free: on a server another program may have
        // taken it since it was read, and then nothing is staged.
        bool moved = false;
        {
            data::Transaction t(m_app.db());
            m_query
                .set(QStringLiteral("insert into durableinformrepair2(durinrepairid,durid,"
                                    "repairdescription) values('tmp',?,?)"),
                     {item.durid, description})
                .exec();
            moved = durables::moveItemStatus(m_query, item.durid, ItemStatus::Free,
                                             ItemStatus::Damaged);
            if (moved)
                t.commit();
        }
        if (!moved) {
            m_app.msg().info(QStringLiteral("ครุภัณฑ์หมายเลขนี้ไม่อยู่ในสถานะที่จะทำการแจ้งซ่อมได้ "
                                            "ไม่สามารถทำรายการได้"));
            return;
        }

        m_app.get<NewNotice>().relistLines();
        closeWindow();
    });
}

} // namespace repairs
