// Asks before a button that throws something away (a restart, the edited
// files): a modal dialog with the action and Cancel, Cancel first in focus.

export function confirmAction(dialog, question, action) {
  dialog.querySelector('#confirm-text').textContent = question;
  dialog.querySelector('#confirm-yes').textContent = action;
  dialog.returnValue = '';
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true });
  });
}
