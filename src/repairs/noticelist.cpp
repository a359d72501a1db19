/*
 * Shows the saved repair notices in a master list with two detail lists bound to it. Each detail
 * statement has one placeholder, and setMaster names the notice column whose current value fills
 * it: the notice id for the items, emprepair for the reporter, whose name box reads from that
 * detail.
 */
#include "repairs/noticelist.h"

#include "repairs/newnotice.h"
#include "repairs/texts.h"
#include "ui/bound.h"
#include "ui/grid.h"

#include "ui_noticelist.h"

namespace repairs {

NoticeList::NoticeList(ui::App& app)
    : Window(app, Reload::AtCreation), m_ui(std::make_unique<Ui::rep_info_frm>()),
      m_store(app.db()), m_notices(app.db(), QStringLiteral("rep_query"), this),
      m_lines(app.db(), QStringLiteral("item_query"), this),
      m_reporter(app.db(), QStringLiteral("table"), this)
{
    m_ui->setupUi(this);
    m_lines.setMaster(&m_notices, {QStringLiteral("durinrepairid")});
    m_reporter.setMaster(&m_notices, {QStringLiteral("emprepair")});
    // The store commits with RepairNotices when it saves a notice, and also when it stages or
    // removes a notice line, so this list is told of both.
    listen(data::Register::RepairNotices);
    m_notices.setKey(QStringLiteral("durinrepairid"));

    m_ui->rep_list->setList(&m_notices,
                            {{QStringLiteral("durinrepairid"), 10, text::noticeIdTitle},
                             {QStringLiteral("durinrepairdate"), 18, text::noticeDateTitle}});
    m_ui->rep_id->bind(&m_notices, QStringLiteral("DurInRepairID"));
    m_ui->rep_date->bind(&m_notices, QStringLiteral("DurInRepairDate"));
    m_ui->emp_name->bind(&m_reporter, QStringLiteral("EmpName"));
    m_ui->navi->setList(&m_notices, app);
    m_ui->item_list->setList(&m_lines,
                             {{QStringLiteral("DurID"), 30, text::itemIdTitle},
                              {QStringLiteral("RepairDescription"), 50, text::faultTitle}});

    connect(m_ui->add_rep_btn, &QPushButton::clicked, this, &NoticeList::newNotice);
}

NoticeList::~NoticeList() = default;

// The lists open once, at start; a saved notice re-opens the notices, and the items and
// the reporter follow the current notice.
void NoticeList::load()
{
    // The two details open before the notices, whose current row then supplies their placeholder
    // values.
    m_lines.openWith(m_store.noticeLines());
    m_reporter.openWith(m_store.noticeReporter());
    m_notices.openWith(m_store.notices());
}

void NoticeList::newNotice() { m_app.showModal<NewNotice>(); }

} // namespace repairs
