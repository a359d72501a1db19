/*
 * Window for writing a new material issue: it fills the DocumentWindow frame with its header
 * boxes, a staged-line grid and hooks, and hands every statement to MaterialStore. Lines are
 * staged one at a time from the material id and quantity boxes, which lowers the stock at once;
 * removing a line gives its quantity back. partiesFound resolves the department, requester and
 * officer boxes to stored ids and keeps them in members, and write saves with those members. write
 * therefore relies on a successful partiesFound before it.
 */
#include "materials/newissue.h"

#include "data/values.h"
#include "materials/materialcatalogue.h"
#include "materials/texts.h"
#include "org/departmentfinder.h"
#include "org/staffregister.h"
#include "ui/datepicker.h"
#include "ui/grid.h"

#include "ui_newissue.h"

#include <QDateTime>

namespace materials {

// Cancel asks nothing; it is refused while lines are staged, and the close box does the
// same.
NewIssue::NewIssue(ui::App& app)
    : DocumentWindow(app, {.fillAll = text::fillAll,
                           .idPresent = text::issueIdPresent,
                           .removeQuestion = text::removeLineQuestion,
                           .cancelQuestion = QString(),
                           .removeLinesFirst = text::removeLinesFirst,
                           .header = Header::OnceAtStart}),
      m_ui(std::make_unique<Ui::new_pay_frm>()), m_store(app.db())
{
    // setupUi must run first, because the grid setup and every connect below use its widgets.
    m_ui->setupUi(this);
    // Each column gives the field, a width and a title text; the field names match what
    // unstageCurrent reads back.
    setLinesGrid(m_ui->tem_list,
                 {{QStringLiteral("InvID"), 21, text::materialIdTitle},
                  {QStringLiteral("InvName"), 30, text::materialTitle},
                  {QStringLiteral("PayQty"), 10, text::quantityTitle}},
                 m_ui->del_btn);

    connect(m_ui->find_dept, &QPushButton::clicked, this, &NewIssue::findDepartment);
    connect(m_ui->find_emp, &QPushButton::clicked, this, &NewIssue::findStaff);
    // Both staff boxes use the same finder.
    connect(m_ui->find_semp, &QPushButton::clicked, this, &NewIssue::findStaff);
    connect(m_ui->find_btn, &QPushButton::clicked, this, &NewIssue::findMaterial);
    connect(m_ui->add_btn, &QPushButton::clicked, this, &NewIssue::stageLine);
    connect(m_ui->del_btn, &QPushButton::clicked, this, &NewIssue::removeLine);
    connect(m_ui->save_btn, &QPushButton::clicked, this, &NewIssue::save);
    connect(m_ui->can_btn, &QPushButton::clicked, this, &NewIssue::cancel);
}

NewIssue::~NewIssue() = default;

// The boxes are emptied and the date set once, at start: later openings show them as they
// were left, after a save the saved issue's.
void NewIssue::clearHeader()
{
    for (QLineEdit* e :
         {m_ui->pay_id, m_ui->dept_id, m_ui->emp_id, m_ui->semp_id, m_ui->inv_id, m_ui->val})
        e->clear();
    m_ui->pay_date->setDateTime(QDateTime::currentDateTime());
}

data::ListStatement NewIssue::stagedLines() { return m_store.stagedIssueLines(); }

bool NewIssue::anyStaged() { return m_store.anyIssueLineStaged(); }

void NewIssue::findDepartment() { m_app.get<org::DepartmentFinder>().findDepartment(); }

void NewIssue::findStaff() { m_app.get<org::StaffRegister>().findStaff(); }

void NewIssue::findMaterial() { m_app.get<MaterialCatalogue>().findMaterial(); }

void NewIssue::stageLine()
{
    // An empty material id or quantity is refused before any statement runs.
    if (m_ui->inv_id->text().isEmpty() || m_ui->val->text().isEmpty()) {
        m_app.msg().info(text::fillAll);
        return;
    }
    m_app.handle([&] {
        switch (m_store.stageIssueLine(m_ui->inv_id->text(), m_ui->val->text())) {
        case IssueStaging::NoMaterial:
            m_app.msg().info(text::noMaterial);
            return;
        case IssueStaging::TooFew:
            m_app.msg().info(text::tooFewToIssue);
            return;
        case IssueStaging::Staged:
            break;
        }
        // Only a staged line reaches here and refreshes the grid; the refusals above return first.
        showStaged();
    });
}

// The line's quantity goes back to the stock on hand.
void NewIssue::unstageCurrent()
{
    // Reads the current grid row's rowid, invid and payqty, all three of which unstageIssueLine
    // must match before it gives stock back.
    m_store.unstageIssueLine(lines().value(QStringLiteral("rowid")).toLongLong(),
                             lines().field(QStringLiteral("invid")),
                             data::wholeNumber(lines().field(QStringLiteral("payqty"))));
}

bool NewIssue::headerComplete()
{
    // All four id boxes must be filled and the date must be valid.
    return !m_ui->pay_id->text().isEmpty() && !m_ui->emp_id->text().isEmpty() &&
           !m_ui->dept_id->text().isEmpty() && !m_ui->semp_id->text().isEmpty() &&
           m_ui->pay_date->date().isValid();
}

QString NewIssue::documentId() { return m_ui->pay_id->text(); }

bool NewIssue::idPresent(const QString& id) { return m_store.issueIdPresent(id); }

bool NewIssue::partiesFound()
{
    // Checked in order: department, then requester, then officer. The first that is missing shows
    // its message and returns false.
    const std::optional<QString> department = m_store.departmentId(m_ui->dept_id->text());
    if (!department) {
        m_app.msg().info(text::noDepartment);
        return false;
    }
    const std::optional<QString> requester = m_store.requesterId(m_ui->emp_id->text());
    if (!requester) {
        m_app.msg().info(text::noStaff);
        return false;
    }
    const std::optional<QString> officer = m_store.issuingOfficerId(m_ui->semp_id->text());
    if (!officer) {
        m_app.msg().info(text::noStaff);
        return false;
    }
    // Members are set only when all three are found, so a failed check leaves the previous ids in
    // place.
    m_departmentId = *department;
    m_requesterId = *requester;
    m_officerId = *officer;
    return true;
}

bool NewIssue::write(const QString& id)
{
    // The date is written as ISO text; the store puts the officer before the requester.
    return m_store.saveIssue(
        {id, data::isoDate(m_ui->pay_date->date()), m_departmentId, m_officerId, m_requesterId});
}

} // namespace materials
