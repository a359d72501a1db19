#include "org/divisionnames.h"

namespace org {

ui::NamePanel::Setup divisionPanelSetup()
{
    using Panel = ui::NamePanel;
    Panel::Setup s;
    s.upper = {
        .addTitle = QStringLiteral("เพิ่มกอง"),
        .addPrompt = QStringLiteral("กอง"),
        .added = {QStringLiteral("กรุณากรอกชื่อกอง"),
                  QStringLiteral("ชื่อกองมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อกองที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายช่ือกอง"),
        .renamePrompt = QStringLiteral("กอง"),
        .renamed = {QStringLiteral("กรุณากรองชื่อกอง"),
                    QStringLiteral("ชื่อกองมีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                    QStringLiteral("พบรายชื่อกองที่ระบุในฐานข้อมูล ไม่สามารทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณาเลือกกอง"),
        .unchosen = QStringLiteral("กรุณาเลือกกอง"),
    };
    s.lower = {
        .addTitle = QStringLiteral("เพิ่มรายชื่อหน่วยงาน"),
        .addPrompt = QStringLiteral("หน่วยงาน"),
        .added = {QStringLiteral("กรุณากรอกชื่อหน่วยงาน"),
                  QStringLiteral("ชื่อหน่วยงานมีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายชื่อหน่วยงาน"),
        .renamePrompt = QStringLiteral("หน่วยงาน"),
        .renamed = {QStringLiteral("กรุณากรอกชื่อหน่วยงาน"),
                    QStringLiteral("ชื่อหน่วยงานมีตวามยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                    QStringLiteral("พบรายชื่อหน่วยงานที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณาเลือกหน่วยงาน"),
        .unchosen = QStringLiteral("กรุณาเลือกหน่วยงาน"),
    };
    s.trimmedLookUp = true;
    // At start nothing is chosen, and what is added is listed, not chosen.
    // A department's name is unique within its division; another division may have it.
    s.lowerAddedWithinUpper = true;
    s.lowerRenamedWithinUpper = true;
    s.lowerRenameNeedsUpper = true;
    // A delete with nothing shown deletes nothing, and the boxes and list start afresh.
    s.upperUnchosen = Panel::Unchosen::Forget;
    s.lowerUnchosen = Panel::Unchosen::Forget;
    return s;
}

} // namespace org
