#pragma once

#include "data/listquery.h"
#include "data/store.h"
#include "durables/itemstatus.h"

#include <QString>

#include <optional>

namespace repairs {

// The statuses and their moves are the durable goods register's.
using durables::ItemStatus;

// A durable item as the repair windows find it by its number.
struct Item {
    QString durid;  // as stored
    QString status; // status_id as text
    bool is(ItemStatus s) const { return status == QString::number(int(s)); }
};

// A notice's header as the save writes it.
struct NoticeHeader {
    QString id;
    QString date; // ISO
    QString reporterId;
};

// A dispatch's header as the save writes it.
struct DispatchHeader {
    QString id;
    QString date; // ISO
    QString departmentId;
    QString companyId;
};

// Every statement of the repairs register: the repair notices and their staged lines, the
// dispatches for repair with their staged items and jobs, and the prices entered as the
// items come back. Each function that writes runs its own transaction and tells who
// listens what changed. Errors throw DbError.
class RepairStore : public data::Store {
public:
    using data::Store::Store;

    // The item of that number or, where no item has that number, of that asset code.
    std::optional<Item> item(const QString& durid);
    // The ids as stored of the staff member, department and company of those ids, if any.
    std::optional<QString> staffId(const QString& empid);
    std::optional<QString> departmentId(const QString& deptid);
    std::optional<QString> companyId(const QString& compid);

    // ---- the saved notices, each with its lines and its reporter
    data::ListStatement notices();
    data::ListStatement noticeLines();    // values: the notice id
    data::ListStatement noticeReporter(); // values: the reporter's staff id

    // ---- a new notice
    // The staged lines, each with the model name of its item; a line whose item or model
    // is gone is still listed, so it can be removed.
    data::ListStatement stagedNoticeLines();
    bool anyNoticeLineStaged();
    // Stages a line of the item with what is wrong with it: a free item becomes damaged
    // with it; an item that came back damaged from a loan stays so, the line naming the
    // loan whose return it reports (once). False, nothing written, when the item is neither
    // (also when another program took it since it was read).
    bool stageNoticeLine(const QString& durid, const QString& description);
    // Removes the staged line (rowid, of the item the window listed) and gives its item
    // back the status it had: free, or damaged for one that came back so; nothing when the
    // line is no longer staged (a line saved meanwhile is no longer this notice's, and its
    // item keeps its status).
    void unstageNoticeLine(qint64 rowid, const QString& durid);
    // Gives the item of every staged line, also those the grid does not show, its status
    // back as unstageNoticeLine does, and removes the lines.
    void unstageNoticeLines();
    // Whether the damaged item came back so from a loan and no repair notice reports it
    // yet: it is reported before it is sent to repair.
    bool awaitsNotice(const QString& durid);
    // Whether the id is taken: by lines, staged or saved, that carry it, by a notice saved
    // without lines, or as the staging id itself.
    bool noticeIdPresent(const QString& id);
    // Writes the header and moves the staged lines to it; false, nothing written, when
    // another program saved a notice of the id meanwhile.
    bool saveNotice(const NoticeHeader& header);

    // ---- the saved dispatches, each with its department, company, items and their jobs
    data::ListStatement dispatches();
    data::ListStatement dispatchDepartment(); // values: the department id
    data::ListStatement dispatchCompany();    // values: the company id
    data::ListStatement dispatchItems();      // values: the dispatch id
    data::ListStatement dispatchItems(const QString& dispatchId);
    data::ListStatement dispatchJobs(); // values: the dispatch id, the item number

    // ---- a new dispatch
    // The staged items, each with its model name; an item whose row or model is gone is
    // still listed, so it can be removed.
    data::ListStatement stagedDispatchItems();
    data::ListStatement stagedJobs(); // values: the item number
    // Whether any item or job is staged.
    bool anyDispatchLineStaged();
    // Stages the damaged item, sending it to repair with it; the staged line's rowid, or
    // nothing (nothing written) when the item is no longer damaged.
    std::optional<qint64> stageDispatchItem(const QString& durid);
    // Removes the staged item (rowid, of the number the window listed) with its staged
    // jobs, and makes it damaged again; nothing when it is no longer staged (an item saved
    // meanwhile keeps its jobs and status).
    void unstageDispatchItem(qint64 rowid, const QString& durid);
    void stageJob(const QString& durid, const QString& description);
    // Removes the job of that number while it is still staged (a saved dispatch keeps its
    // jobs).
    void unstageJob(qint64 job);
    // Makes every staged item damaged again, also those the grid does not show, and
    // removes the staged items and jobs.
    void unstageDispatchLines();
    bool dispatchIdPresent(const QString& id);
    // Writes the header and moves the staged items and jobs to it, in one transaction;
    // false, nothing written, when another program saved a dispatch of the id meanwhile.
    bool saveDispatch(const DispatchHeader& header);

    // ---- the return
    // Gives the job (its number, of that item on that dispatch) its price while it has
    // none, makes the item's repair price the sum of its jobs on the dispatch, and frees
    // the item once every one of its jobs there has a price (a price of 0 leaves the job
    // open). False, nothing written, when the job had a price already (another program
    // priced it meanwhile). A sum that is no finite amount shows the invalid-number box
    // naming typed, the price as the user gave it.
    bool priceJob(qint64 job, const QString& dispatchId, const QString& durid, double price,
                  const QString& typed);

private:
    // A repaired item is back in service: sent to repair becomes free, once every job of
    // the item on that dispatch has its price. An item with no jobs stays. Runs in the
    // caller's transaction.
    void freeWhenRepaired(const QString& dispatchId, const QString& durid);
};

} // namespace repairs
