'use strict';
// Starts glosa-lsp for GLOSA help sources; the grammar colours them without it.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

async function activate() {
  const settings = vscode.workspace.getConfiguration('glosa.server');
  const server = { command: settings.get('path'), args: settings.get('arguments') };
  client = new LanguageClient('glosa', 'GLOSA', { run: server, debug: server }, {
    documentSelector: [{ language: 'glosa' }],
  });
  try {
    await client.start();
  } catch (error) {
    vscode.window.showWarningMessage(`GLOSA: ${server.command} ne démarre pas (${error.message}) ; ` +
      'le réglage glosa.server.path nomme le serveur de langage.');
  }
}

function deactivate() {
  return client?.isRunning() ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
