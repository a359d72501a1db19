/*
 * Holds the reports' wording as inline constants, so one definition is shared by every file that
 * includes this header. Windows and paper builders take a constant whole, fill its %1 and %2 with
 * QString::arg, or join it to other text by plain concatenation, as the stock card does with
 * stockCardPeriod and the stock on hand does with asOf and stockOnHandFile. A leading or trailing
 * space in a constant is part of that joining, so trimming one runs the words together. A constant
 * used as both a grid title and a paper column title keeps the two in step.
 */
#pragma once

#include <QString>

// What the reports say to the user: their messages, the titles of their grids and their
// paper, and the captions their statements print in the rows they make.
namespace reports::text {

// messages
inline const QString periodReversed = QStringLiteral("วันที่เริ่มต้นต้องไม่หลังวันที่สิ้นสุด กรุณาตรวจสอบ");
// A plain message with no place to fill; it names the one setting of the office that has to be
// entered.
inline const QString officeNameMissing = QStringLiteral("กรุณากรอกชื่อหน่วยงาน");
inline const QString thresholdMissing = QStringLiteral("กรุณากรอกเกณฑ์ราคาทรัพย์สิน");
// The asset summary's amounts are in satang (AssetYearLine), so a threshold with a third decimal
// place has no exact value among them and is refused with this message.
inline const QString thresholdInSatang =
    QStringLiteral("เกณฑ์ราคาทรัพย์สินต้องมีทศนิยมไม่เกิน 2 ตำแหน่ง กรุณาตรวจสอบ");
// OfficeTerms::loanDays defaults to 30; this is the message for a value under 1.
inline const QString loanDaysRefused = QStringLiteral("ระยะเวลายืมตามปกติต้องเป็นจำนวนวันตั้งแต่ 1 วันขึ้นไป");
// This keeps OfficeTerms::longestLoanDays no shorter than loanDays; the defaults of 90 and 30
// satisfy it.
inline const QString longestLoanRefused =
    QStringLiteral("ระยะเวลายืมนานที่สุดต้องไม่น้อยกว่าระยะเวลายืมตามปกติ");
// The same floor of 1 day applies to OfficeTerms::repairDays, which defaults to 30.
inline const QString repairDaysRefused =
    QStringLiteral("จำนวนวันติดตามครุภัณฑ์ส่งซ่อมต้องเป็นจำนวนวันตั้งแต่ 1 วันขึ้นไป");
// the report's title
inline const QString printFailed = QStringLiteral("ไม่สามารถพิมพ์%1ได้");
// the file, then the reason
inline const QString pdfFailed = QStringLiteral("ไม่สามารถบันทึกแฟ้ม %1 ได้ (%2)");
// %1 takes the file that was written.
inline const QString pdfSaved = QStringLiteral("บันทึกแฟ้ม %1 เรียบร้อยแล้ว");

// the print and file dialogs
inline const QString previewCaption = QStringLiteral("ตัวอย่างก่อนพิมพ์ - ");
inline const QString printCaption = QStringLiteral("พิมพ์");
inline const QString pdfCaption = QStringLiteral("บันทึกเป็นแฟ้ม PDF");
// This follows the QFileDialog filter form of a name with patterns in brackets, so the dialog
// lists only .pdf files.
inline const QString pdfFilter = QStringLiteral("แฟ้ม PDF (*.pdf)");

// column titles and captions the reports share
inline const QString date = QStringLiteral("วัน เดือน ปี");
inline const QString documentId = QStringLiteral("เลขที่เอกสาร");
// It is used as a column title on the grid and the paper, and as the label of the stock card's
// unit price fact.
inline const QString unitPrice = QStringLiteral("ราคาต่อหน่วย");
// It titles a column and also captions the closing total of the stock card, so both read the same.
inline const QString onHand = QStringLiteral("คงเหลือ");
inline const QString materialId = QStringLiteral("เลขที่วัสดุ");
inline const QString material = QStringLiteral("วัสดุ");
inline const QString unit = QStringLiteral("หน่วยนับ");
inline const QString materialGroup = QStringLiteral("กลุ่มวัสดุ");
inline const QString durableId = QStringLiteral("เลขที่ครุภัณฑ์");
inline const QString serialNumber = QStringLiteral("Serial Number");
inline const QString entry = QStringLiteral("รายการ");
inline const QString amount = QStringLiteral("จำนวนเงิน");
inline const QString price = QStringLiteral("ราคา");
inline const QString warrantyEnd = QStringLiteral("วันสิ้นสุดการรับประกัน");
inline const QString receivedOn = QStringLiteral("วันที่รับ");
inline const QString howAcquired = QStringLiteral("วิธีการได้มา");
inline const QString invoiceNo = QStringLiteral("เลขที่ใบกำกับภาษี");
inline const QString company = QStringLiteral("บริษัท");
inline const QString lineNo = QStringLiteral("ลำดับ");
inline const QString total = QStringLiteral("รวม");
inline const QString totalPrice = QStringLiteral("ราคารวม");
// the number of lines
inline const QString lineCount = QStringLiteral("%1 รายการ");
// It starts with a space because it is appended directly after moneyText, as in the stock card's
// unit price fact.
inline const QString baht = QStringLiteral(" บาท");
inline const QString noLines = QStringLiteral("ไม่มีรายการ");
// the page's number and the number of pages
inline const QString pageOf = QStringLiteral("หน้า %1/%2");
// after the title on the pages that follow the first
inline const QString continued = QStringLiteral(" (ต่อ)");
// the day and the time
inline const QString printedAt = QStringLiteral("พิมพ์เมื่อ %1 เวลา %2 น.");
inline const QString signHere = QStringLiteral("ลงชื่อ ....................................");
inline const QString pdfNotMade = QStringLiteral("ไม่สามารถสร้างแฟ้ม PDF");

// who signs
inline const QString suppliesOfficer = QStringLiteral("เจ้าหน้าที่พัสดุ");
// The stock on hand paper lists its signers as officer, then chief, in that order.
inline const QString suppliesChief = QStringLiteral("หัวหน้าเจ้าหน้าที่พัสดุ");
inline const QString deliverer = QStringLiteral("ผู้ส่งของ");
inline const QString inspector = QStringLiteral("ผู้ตรวจรับ");
inline const QString approver = QStringLiteral("ผู้อนุมัติ");

// the stock card
inline const QString stockCardTitle = QStringLiteral("บัญชีวัสดุ");
// the first and the last day
inline const QString stockCardPeriod = QStringLiteral("ตั้งแต่วันที่ %1 ถึงวันที่ %2");
// It titles the party column of the stock card, on both the grid and the paper.
inline const QString party = QStringLiteral("รับจาก/จ่ายให้");
inline const QString received = QStringLiteral("รับ");
inline const QString issued = QStringLiteral("จ่าย");
inline const QString materialName = QStringLiteral("ชื่อวัสดุ");
inline const QString materialType = QStringLiteral("ประเภทวัสดุ");
inline const QString highPoint = QStringLiteral("จำนวนสูงสุด");
inline const QString lowPoint = QStringLiteral("จำนวนต่ำสุด");
// Together with issuedInPeriod, this captions sums that count only the lines of the period, not
// the balance brought forward or the difference.
inline const QString receivedInPeriod = QStringLiteral("รวมรับในช่วงนี้");
inline const QString issuedInPeriod = QStringLiteral("รวมจ่ายในช่วงนี้");
inline const QString openingBalance = QStringLiteral("ยอดยกมา");
inline const QString differenceLine =
    QStringLiteral("ผลต่างกับยอดคงเหลือในทะเบียน (เปลี่ยนแปลงโดยไม่มีเอกสาร)");

// the stock on hand
inline const QString stockOnHandTitle = QStringLiteral("รายงานวัสดุคงเหลือ");
// The trailing space separates it from the longDate joined after it.
inline const QString asOf = QStringLiteral("ณ วันที่ ");
// The trailing space separates it from the group's caption appended to form the file name.
inline const QString stockOnHandFile = QStringLiteral("วัสดุคงเหลือ ");
// This is the group box's first entry, whose data is the empty id that means every group.
inline const QString allGroups = QStringLiteral("ทุกกลุ่ม");
inline const QString low = QStringLiteral("ต่ำสุด");
inline const QString high = QStringLiteral("สูงสุด");
inline const QString stockValue = QStringLiteral("มูลค่า");
inline const QString remark = QStringLiteral("หมายเหตุ");
inline const QString atLowPoint = QStringLiteral("ถึงเกณฑ์ต่ำสุด");
// It is printed as a remark fact on the paper when only low materials are listed.
inline const QString lowOnly = QStringLiteral("เฉพาะวัสดุที่ถึงเกณฑ์ต่ำสุด");
inline const QString typeTotal = QStringLiteral("รวมประเภท");
inline const QString groupTotal = QStringLiteral("รวมกลุ่ม");
inline const QString allTotal = QStringLiteral("รวมทั้งสิ้น");
inline const QString items = QStringLiteral("รายการ");
// The note explains the shading that paper gives to level-0 rows whose lowcount is above 0.
inline const QString stockOnHandNote =
    QStringLiteral("หมายเหตุ: แถวที่แรเงาคือวัสดุที่คงเหลือเท่ากับหรือต่ำกว่าจำนวนต่ำสุด "
                   "มูลค่าคิดจากจำนวนคงเหลือคูณราคาต่อหน่วยในทะเบียน");

// the durable item's register
inline const QString durableCardTitle = QStringLiteral("ทะเบียนครุภัณฑ์");
inline const QString partyOfItem = QStringLiteral("หน่วยงาน/บริษัท");
inline const QString detail = QStringLiteral("รายละเอียด");
inline const QString durable = QStringLiteral("ครุภัณฑ์");
inline const QString status = QStringLiteral("สถานะ");
inline const QString durableGroup = QStringLiteral("กลุ่มครุภัณฑ์");
inline const QString durableType = QStringLiteral("ประเภทครุภัณฑ์");
inline const QString durableReceiptId = QStringLiteral("เลขที่ใบรับครุภัณฑ์");
inline const QString receivedFrom = QStringLiteral("รับจาก");
inline const QString contractNo = QStringLiteral("เลขที่สัญญา");
inline const QString budgetYear = QStringLiteral("ปีงบประมาณ");
inline const QString eventReceived = QStringLiteral("รับเข้า");
inline const QString eventLent = QStringLiteral("ยืม");
inline const QString eventNoticed = QStringLiteral("แจ้งซ่อม");
inline const QString eventRepaired = QStringLiteral("ส่งซ่อม");
inline const QString borrower = QStringLiteral("ผู้ยืม");

// the asset register
inline const QString assetCardTitle = QStringLiteral("ทะเบียนคุมทรัพย์สิน");
// %1 takes the fiscal year; the two titles that follow take it the same way.
inline const QString assetYearTitle = QStringLiteral("รายงานค่าเสื่อมราคาทรัพย์สิน ประจำปีงบประมาณ %1");
inline const QString underThresholdTitle = QStringLiteral("ทะเบียนครุภัณฑ์ต่ำกว่าเกณฑ์ ประจำปีงบประมาณ %1");
inline const QString missingTitle =
    QStringLiteral("ครุภัณฑ์ที่ยังไม่ได้บันทึกราคาทุนหรืออายุการใช้งาน ประจำปีงบประมาณ %1");
inline const QString atYearEnd = QStringLiteral("ณ วันที่ ");
inline const QString noCostEntered = QStringLiteral("ยังไม่ได้บันทึกราคาทุน");
inline const QString noUsefulLife = QStringLiteral("ยังไม่ได้กำหนดอายุการใช้งาน");
inline const QString underThreshold = QStringLiteral("ครุภัณฑ์ต่ำกว่าเกณฑ์ ไม่คิดค่าเสื่อมราคา");
inline const QString depreciated = QStringLiteral("ทรัพย์สิน คิดค่าเสื่อมราคา");
// the date it left
inline const QString leftOn = QStringLiteral("ออกจากทะเบียนเมื่อ %1");
inline const QString assetCode = QStringLiteral("รหัสครุภัณฑ์");
inline const QString assetName = QStringLiteral("ชื่อครุภัณฑ์");
inline const QString modelAndSerial = QStringLiteral("แบบ/รุ่น/Serial Number");
inline const QString acquiredOn = QStringLiteral("วันที่ได้มา");
inline const QString cost = QStringLiteral("ราคาทุน");
inline const QString usefulLife = QStringLiteral("อายุการใช้งาน");
// whole years
inline const QString years = QStringLiteral("%1 ปี");
inline const QString rate = QStringLiteral("อัตราค่าเสื่อมราคา");
// percent a year
inline const QString ratePerYear = QStringLiteral("%1 % ต่อปี");
inline const QString registerState = QStringLiteral("สถานะในทะเบียน");
inline const QString threshold = QStringLiteral("เกณฑ์ราคาทรัพย์สิน");
// This and thresholdOver are two wordings of the threshold, each taking the amount as %1.
inline const QString thresholdAndOver = QStringLiteral("ตั้งแต่ %1 บาทขึ้นไป");
inline const QString thresholdOver = QStringLiteral("สูงกว่า %1 บาท");
inline const QString firstPeriodRule = QStringLiteral("การคิดค่าเสื่อมราคาปีแรก");
// This and byMonths are the two choices printed for firstPeriodRule.
inline const QString byDays = QStringLiteral("ตามจำนวนวัน");
inline const QString byMonths = QStringLiteral("ตามจำนวนเดือนเต็ม นับจากเดือนถัดจากเดือนที่ได้มา");
inline const QString fiscalYear = QStringLiteral("ปีงบประมาณ");
inline const QString quantityAndUnit = QStringLiteral("จำนวนหน่วย");
inline const QString totalValue = QStringLiteral("มูลค่ารวม");
inline const QString yearDepreciation = QStringLiteral("ค่าเสื่อมราคาประจำปี");
inline const QString accumulated = QStringLiteral("ค่าเสื่อมราคาสะสม");
inline const QString netValue = QStringLiteral("มูลค่าสุทธิ");
inline const QString netValueAtYearEnd = QStringLiteral("มูลค่าสุทธิ ณ 30 ก.ย.");
inline const QString itemCount = QStringLiteral("จำนวน");
// days counted, days of the year
inline const QString daysOfYear = QStringLiteral("%1/%2 วัน");
// whole months counted
inline const QString monthsOfYear = QStringLiteral("%1 เดือน");
inline const QString lastPeriod = QStringLiteral("งวดสุดท้าย คงเหลือมูลค่า 1.00 บาท");
// %1 takes one value, filled by arg like the others here.
inline const QString groupTotalOf = QStringLiteral("รวมกลุ่ม %1");
inline const QString noGroup = QStringLiteral("(ไม่พบกลุ่มหรือประเภท)");
// %1 takes the number of items that the total covers.
inline const QString underThresholdTotal = QStringLiteral("รวมราคาทุน (%1 รายการ)");
inline const QString missingWhat = QStringLiteral("ข้อมูลที่ขาด");

// the document slips
inline const QString materialReceiptTitle = QStringLiteral("ใบรับวัสดุ");
inline const QString materialReceiptId = QStringLiteral("เลขที่ใบรับวัสดุ");
inline const QString purchaseNo = QStringLiteral("เลขที่ใบสั่งซื้อ");
inline const QString priceBeforeTax = QStringLiteral("ราคาไม่รวมภาษี");
inline const QString tax = QStringLiteral("ภาษี");
inline const QString quantity = QStringLiteral("จำนวน");
inline const QString materialIssueTitle = QStringLiteral("ใบเบิกวัสดุ");
inline const QString materialIssueId = QStringLiteral("เลขที่ใบเบิกวัสดุ");
inline const QString issuedOn = QStringLiteral("วันที่เบิก");
inline const QString requestingDepartment = QStringLiteral("หน่วยงานที่เบิก");
inline const QString requester = QStringLiteral("ผู้เบิก");
inline const QString issuingOfficer = QStringLiteral("ผู้จ่ายวัสดุ");
inline const QString quantityRequested = QStringLiteral("จำนวนที่เบิก");
inline const QString durableReceiptTitle = QStringLiteral("ใบรับครุภัณฑ์");
inline const QString contractSlipNo = QStringLiteral("เลขที่ใบสัญญา");
inline const QString loanTitle = QStringLiteral("ใบยืมครุภัณฑ์");
inline const QString loanId = QStringLiteral("เลขที่ใบยืมครุภัณฑ์");
inline const QString lentOn = QStringLiteral("วันที่ยืม");
// It captions a loan's due date, which OfficeTerms::loanDays sets by counting from the loan's
// date.
inline const QString dueOn = QStringLiteral("กำหนดคืน");
inline const QString borrowingDepartment = QStringLiteral("หน่วยงานที่ยืม");
inline const QString loanStatus = QStringLiteral("สถานะการยืม");

// the loans overdue and the follow-up letter
inline const QString overdueTitle = QStringLiteral("รายการครุภัณฑ์ค้างคืน");
// The trailing space separates the stem from the text appended to form the file name; letterFile
// and lateRepairFile are built the same way.
inline const QString overdueFile = QStringLiteral("ครุภัณฑ์ค้างคืน ");
// It titles the days column of overdueLoans, counted from the due date to the day given.
inline const QString daysOverdue = QStringLiteral("เกินกำหนด (วัน)");
// A message for a follow-up letter requested with no line chosen; overdueLoanLines can narrow the
// lines to one borrower.
inline const QString chooseBorrower =
    QStringLiteral("กรุณาเลือกรายการของผู้ยืมที่ต้องการพิมพ์หนังสือติดตามทวงคืน");
inline const QString letterTitle = QStringLiteral("หนังสือติดตามทวงคืนครุภัณฑ์");
inline const QString letterFile = QStringLiteral("หนังสือติดตามทวงคืน ");
inline const QString letterDate = QStringLiteral("วันที่ ");
inline const QString letterSubject = QStringLiteral("เรื่อง");
inline const QString letterSubjectText = QStringLiteral("ขอให้ส่งคืนครุภัณฑ์ที่ยืมเกินกำหนด");
inline const QString letterTo = QStringLiteral("เรียน");
// the office's name
inline const QString letterLead = QStringLiteral("ตามที่ท่านได้ยืมครุภัณฑ์ของ%1 ตามรายการข้างล่างนี้ "
                                                 "บัดนี้ครุภัณฑ์ดังกล่าวเลยกำหนดส่งคืนแล้ว แต่ยังไม่ได้ส่งคืน");
// A fixed closing paragraph of the letter with no place to fill.
inline const QString letterClose =
    QStringLiteral("จึงเรียนมาเพื่อโปรดส่งคืนครุภัณฑ์ดังกล่าวแก่เจ้าหน้าที่พัสดุโดยเร็ว "
                   "หากครุภัณฑ์ชำรุดหรือสูญหาย โปรดแจ้งให้เจ้าหน้าที่พัสดุทราบเป็นหนังสือด้วย");
inline const QString department = QStringLiteral("หน่วยงาน");

// the items at the repairer too long
inline const QString lateRepairTitle = QStringLiteral("รายการครุภัณฑ์ส่งซ่อมเกินกำหนด");
inline const QString lateRepairFile = QStringLiteral("ครุภัณฑ์ส่งซ่อมเกินกำหนด ");
// the office's days at the repairer
inline const QString lateRepairSubtitle = QStringLiteral("อยู่ระหว่างส่งซ่อมเกิน %1 วัน ณ วันที่ %2");
inline const QString dispatchId = QStringLiteral("เลขที่ใบส่งซ่อม");
inline const QString dispatchedOn = QStringLiteral("วันที่ส่งซ่อม");
// It titles the days column of lateRepairs, counted from the latest saved dispatch.
inline const QString daysAtRepairer = QStringLiteral("ส่งซ่อมมาแล้ว (วัน)");

} // namespace reports::text
