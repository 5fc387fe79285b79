#pragma once
// The classes a window's header names by pointer or reference only (its controls, layouts,
// events and the like, the grid and the task panel), declared once here so that the headers
// need not repeat the list; a source that uses one includes its own header.

class QBoxLayout;
class QCalendarWidget;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDialog;
class QEvent;
class QFileSystemModel;
class QFont;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMdiSubWindow;
class QModelIndex;
class QPlainTextEdit;
class QPrinter;
class QProcess;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextEdit;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;
class clsReportControl;
class clsTaskPanel;
