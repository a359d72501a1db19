#include "durables/durablelookups.h"

#include "data/query.h"
#include "ui/namecombo.h"

namespace durables {

QStringList groupNames(data::Query& query)
{
    query.set(QStringLiteral("select * from durablegroup order by durgroupname_key")).open();
    return ui::columnOf(query, QStringLiteral("durgroupname"));
}

QString findGroup(data::Query& query, const QString& name)
{
    query.set(QStringLiteral("select * from durablegroup where durgroupname = ?"), {name}).open();
    return query.field(QStringLiteral("durgroupid"));
}

QStringList typeNames(data::Query& query, const QString& groupId)
{
    query
        .set(QStringLiteral("select * from durabletype where durgroupid = ?\n"
                            "order by durtypename_key"),
             {groupId})
        .open();
    return ui::columnOf(query, QStringLiteral("durtypename"));
}

QString findType(data::Query& query, const QString& name, const QString& groupId)
{
    query
        .set(QStringLiteral("select * from durabletype where durtypename = ? and durgroupid = ?"),
             {name, groupId})
        .open();
    return query.field(QStringLiteral("durtypeid"));
}

void showGroupAndType(data::Query& query, ui::NameCombo* groupBox, ui::NameCombo* typeBox,
                      QString& groupId, QString& typeId)
{
    groupBox->clearAll();
    typeBox->clearAll();
    groupBox->setNames(groupNames(query));
    query.set(QStringLiteral("select * from durablegroup where durgroupid = ?"), {groupId}).open();
    groupId = query.field(QStringLiteral("durgroupid"));
    groupBox->setText(query.field(QStringLiteral("durgroupname")));

    typeBox->setNames(typeNames(query, groupId));
    query
        .set(QStringLiteral("select * from durabletype where durtypeid = ? and durgroupid = ?"),
             {typeId, groupId})
        .open();
    typeId = query.field(QStringLiteral("durtypeid"));
    typeBox->setText(query.field(QStringLiteral("durtypename")));
}

QStringList statusNames()
{
    return {QStringLiteral("ว่าง"), QStringLiteral("ถูกยืมออก"), QStringLiteral("ชำรุด"),
            QStringLiteral("ส่งซ่อม")};
}

} // namespace durables
